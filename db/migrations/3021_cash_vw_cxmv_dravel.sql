-- sd.vw_cxmv: the columns the accounting-entries export of the Dravel system reads of a cash
-- movement, appended: its status, the accounting account of its cash box (null when the box
-- has none), the document it settles, and the cost centre, document place and party fields of
-- the entry line, which the export writes empty.
create or replace view sd.vw_cxmv as
select v.id            as cxmv_cod,
       v.filial_id     as cxmv_emp_cod,
       v.caixa_id      as cxmv_cx_cod,
       v.caixa         as cxmv_cx_des,
       v.vl            as cxmv_vl,
       v.vlnat         as cxmv_vlnat,
       v.natureza      as cxmv_natureza,
       v.dtconc        as cxmv_dtconc,
       v.dtlan         as cxmv_dtlan,
       v.cobranca_id   as cxmv_tc_cod,
       v.tipocobranca  as cxmv_tc_tdoc,
       v.parc          as cxmv_parc,
       v.numdocumento  as cxmv_numdoc,
       v.parceiro_id   as cxmv_par_cod,
       v.parceiro      as cxmv_par_des,
       v.grupoconta_id as cxmv_grupoconta_cod,
       v.grupoconta    as cxmv_grupoconta_des,
       v.conta_id      as cxmv_conta_cod,
       v.conta         as cxmv_conta_des,
       v.cc_id         as cxmv_cc_cod,
       v.cc            as cxmv_cc_desc,
       v.observacao    as cxmv_obs,
       v.funcionario   as cxmv_fun_des,
       v.tipo_movimento as cxmv_tcxmv_desc,
       v.natureza      as cxmv_tipo,
       v.checkdt       as cxmv_checkdt,
       v.chack_funcionario_id as cxmv_check_par_cod,
       v.doc_notafiscal,
       cast('B' as char(1))                                as cxmvsta,
       nullif(trim(cx.cx_conta_contabil), '')              as cxmv_cx_conta_contabil,
       v.doc_id                                            as cxmv_doc_cod,
       cast('' as varchar(1))                              as centro_custo,
       cast('' as varchar(1))                              as loc_documento,
       cast('' as varchar(1))                              as parceiro
  from sd.vw_cxmv_dados v
  left join cx on cx.cxcod = v.caixa_id;
