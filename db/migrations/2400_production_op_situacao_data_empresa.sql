-- Production orders: their status, creation time and company, as the consolidated production
-- report's selection reads them (created here only when the production register has not added
-- them yet).
alter table op
    add column if not exists opsta         varchar(2),
    add column if not exists opcadhorario  timestamp,
    add column if not exists opempparcod   integer;
