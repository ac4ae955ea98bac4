-- Lots of invoice items: the user and time of a row's last change, beside the recording ones.
-- The return windows that copy lot rows carry them over; the lot entry of purchase invoices
-- restamps the recording columns of the rows it adds or changes and leaves these alone.
alter table nfilote
    add column if not exists nfilotealtusuparcod integer,
    add column if not exists nfilotealthorario   timestamp;
