-- The charges of a late title as one number have their own name, f_calc_juros_total; the
-- form of f_calc_juros told apart only by its timestamp dates goes. The receivables view's
-- wrapper, f_creceb_juros, calls the new name from db/functions, installed after the
-- migrations.
drop function if exists f_calc_juros(integer, timestamp, numeric, text, timestamp);
