-- The tax code of the fiscal printer's Sintegra records as the report wrote it ("1700", "F   ",
-- "I   ", "N   ", "CANC"), kept beside the rate: the rate column holds a number, and a code
-- that is not one must go back into the Sintegra file unchanged.
alter table sint60a add column if not exists sint60a_staliqcod varchar(4);
alter table sint60d add column if not exists sint60d_staliqcod varchar(4);
alter table sint60i add column if not exists sint60i_staliqcod varchar(4);
alter table sint60r add column if not exists sint60r_staliqcod varchar(4);
