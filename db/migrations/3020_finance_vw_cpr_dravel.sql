-- sd.vw_cpr: the columns the accounting-entries export of the Dravel system reads of a settled
-- document, appended: its code as the settlement documents name it (cpr_cod), the invoice
-- number, the description of its account (its own, else its title's), issue date, the value
-- paid (face value with the interest and less the discount of its settlement) and its note.
create or replace view sd.vw_cpr as
select d.doccod                                                        as cpr_doc_cod,
       d.docempparcod                                                  as cpr_emp_cod,
       d.docdevparcod                                                  as cpr_dev_cod,
       cast(d.doctipo as varchar(3))                                   as cpr_tipo,
       d.docsta                                                        as cpr_sta,
       d.docv                                                          as cpr_vl,
       d.docdvenc                                                      as cpr_dtvenc,
       coalesce(d.docdpag, case when d.docsta in ('BA', 'RN') then coalesce(d.docdbai, d.docdsta) end) as cpr_dtpag,
       d.doccod                                                        as cpr_cod,
       coalesce(nullif(trim(d.doc_notafiscal), ''), d.docnum)          as cpr_nfnum,
       coalesce(cd.conta_descricao,
                (select ct.conta_descricao from cde join cpr t on t.cprcod = cde.cdecprpgcprcod
                                                          and t.cprempparcod = cde.cdecprpgcprempparcod
                                                join conta ct on ct.conta_id = t.cpr_conta_id
                  where cde.cdedoccod = d.doccod order by cde.cdecprpgcprcod limit 1)) as cpr_conta_des,
       d.docdemi                                                       as cpr_dtemi,
       d.docv + coalesce(d.docjurosb, 0) - coalesce(d.docdescb, 0)     as cpr_vlpag,
       d.docobs                                                        as cpr_obs
  from doc d
  left join conta cd on cd.conta_id = d.doc_conta_id
 where coalesce(d.docsta, '') <> 'EX';
