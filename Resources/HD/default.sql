-- Player parameters of a new player, one statement a line
INSERT INTO PlayerParameter (id, name, value) VALUES (1, 'Gold', 100);
INSERT INTO PlayerParameter (id, name, value) VALUES (2, 'Jewel', 5);
INSERT INTO PlayerParameter (id, name, value) VALUES (3, 'Level', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (4, 'Exp', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (5, 'Heart', 5);
INSERT INTO PlayerParameter (id, name, value) VALUES (6, 'RecoverTime', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (7, 'WeakAtackLevel', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (8, 'NormalAtackLevel', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (9, 'StrongAtackLevel', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (10, 'HPCureLevel', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (11, 'GetGoldLevel', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (12, 'BGM', 1);
INSERT INTO PlayerParameter (id, name, value) VALUES (13, 'SE', 1);
INSERT INTO PlayerParameter (id, name, value) VALUES (14, 'PlayerColor', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (15, 'PushPresent', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (16, 'Invitation', 0);
INSERT INTO PlayerParameter (id, name, value) VALUES (17, 'AppBGTime', 0);
