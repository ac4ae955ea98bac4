-- sd.vw_cpr: the titles of receivables and payables, one row per finance document (instalment)
-- that is not excluded. A title is paid once the settlement services have recorded it:
-- cpr_dtpag is the payment date they write (docdpag), or for a document closed by settlement
-- or renegotiation without one, its settlement date; a reversed settlement clears both, so the
-- title is open again.
create or replace view sd.vw_cpr as
select d.doccod                                                        as cpr_doc_cod,
       d.docempparcod                                                  as cpr_emp_cod,
       d.docdevparcod                                                  as cpr_dev_cod,
       cast(d.doctipo as varchar(3))                                   as cpr_tipo,
       d.docsta                                                        as cpr_sta,
       d.docv                                                          as cpr_vl,
       d.docdvenc                                                      as cpr_dtvenc,
       coalesce(d.docdpag, case when d.docsta in ('BA', 'RN') then coalesce(d.docdbai, d.docdsta) end) as cpr_dtpag
  from doc d
 where coalesce(d.docsta, '') <> 'EX';

create index if not exists doc_tipo_devedor on doc (doctipo, docdevparcod) where docdpag is null;
