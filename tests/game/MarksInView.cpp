/*
 * Turns each reel's string into an engine array of one-character strings, so "012" becomes "0",
 * "1", "2", and hands the three arrays to the shared SlotManager.
 */
#include "MarksInView.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "slot/SlotManager.h"

void setMarksInView(const std::string& left, const std::string& centre, const std::string& right) {
    auto marks = [](const std::string& kinds) {
        engine::Array* array = engine::Array::create();
        for (char kind : kinds)
            array->addObject(engine::String::create(std::string(1, kind)));
        return array;
    };
    SlotManager* model = SlotManager::sharedInstance();
    model->setLeftMarkArray(marks(left));
    model->setCenterMarkArray(marks(centre));
    model->setRightMarkArray(marks(right));
}
