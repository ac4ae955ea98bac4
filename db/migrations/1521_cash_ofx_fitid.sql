-- Statement lines already imported are found by their bank id (FITID) within the box.
create index if not exists cxmvofx_caixa_fitid on cxmvofx (cxmvofxcxcod, cxmvofxfitid) where cxmvofxfitid is not null;
