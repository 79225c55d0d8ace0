#pragma once

#include <string>

#include "engine/base/Dictionary.h"

class ZelkJSON;

// One stored row: column name -> engine::String, with the row id under "id".
// Subclasses add typed accessors over the same dictionary and no fields.
class ZelkBaseEntity : public engine::Dictionary {
  public:
    static ZelkBaseEntity* create();

    virtual bool init();
    // A new record holding only "id", taken from the JSON member "id"; this record is unchanged.
    virtual ZelkBaseEntity* initWithJson(ZelkJSON* json);
    // " key = value :" per key, in key order; for logging.
    virtual std::string toString();

    // 0 when the record was never stored.
    int getId() const { return integerForKey("id"); }

  protected:
    ZelkBaseEntity() = default;

    // The leading decimal integer of the value; 0 when the key is missing.
    int integerForKey(const std::string& key) const;
    void setIntegerForKey(int value, const std::string& key);
};
