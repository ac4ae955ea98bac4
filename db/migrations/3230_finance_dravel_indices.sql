-- The accounting-entries export looks up, for each settling document, its first title and its
-- first cash row: one ordered index lookup each.
create index if not exists cde_documento_titulo on cde (cdedoccod, cdecprpgcprcod, cdecprpgcprempparcod);
create index if not exists cxmv_documento_ordem on cxmv (cxmvempparcod, cxmvdoccod, cxmvcod);
-- Their first columns serve every lookup of the narrower indexes they replace.
drop index if exists cde_documento;
drop index if exists cxmv_documento;
