-- The next item of an invoice in typing goes after the user's last one (max of the order): read
-- from this index's end instead of every item typed so far.
create index if not exists nfidig_ordem_ix on nfidig (nfidigusuario, nfidigempparcod, nfidigordem);
