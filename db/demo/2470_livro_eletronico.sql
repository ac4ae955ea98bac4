-- The electronic fiscal book of the previous month: the month of the Sintegra demo (a purchase,
-- a customer's return, an interstate sale with ICMS-ST and a cancelled sale) gets the invoice
-- kind, products value and other expenses the book reads and the purchases take their ICMS
-- credit. The company's accountant fills record 0100.
update emp set emp_cont_nome = coalesce(nullif(emp_cont_nome, ''), 'ESCRITORIO CONTABIL PLANALTO'),
       emp_cont_cpf = coalesce(nullif(emp_cont_cpf, ''), '52998224725'),
       emp_cont_crc = coalesce(nullif(emp_cont_crc, ''), 'DF-012345/O-1'),
       emp_cont_uf = coalesce(nullif(emp_cont_uf, ''), 'DF'),
       emp_cont_cep = coalesce(nullif(emp_cont_cep, ''), '70070-120'),
       emp_cont_rua = coalesce(nullif(emp_cont_rua, ''), 'SCS QUADRA 2 BLOCO C'),
       emp_cont_bairro = coalesce(nullif(emp_cont_bairro, ''), 'ASA SUL'),
       emp_cont_fone = coalesce(nullif(emp_cont_fone, ''), '(61) 3322-1100'),
       emp_cont_email = coalesce(nullif(emp_cont_email, ''), 'fiscal@planaltocontabil.com.br')
 where empparcod = 1;

-- what the book reads of the month's invoices
update nf set nfespecie = coalesce(nullif(nfespecie, ''), 'NF'),
       nfvlpro = coalesce(nullif(nfvlpro, 0), (select sum(i.nfivl) from nfi i where i.nfinfcod = nf.nfcod)),
       nfvloutrasdesp = coalesce(nfvloutrasdesp, 0),
       nfvicms = coalesce(nullif(nfvicms, 0), (select sum(i.nfivlicms) from nfi i where i.nfinfcod = nf.nfcod))
 where nfempparcod = 1 and nfnum between 23401 and 23404 and nfserie = '1'
   and nfcadhorario >= (date_trunc('month', current_date) - interval '1 month');
update nfi set nfiaprovcredicms = 'S', nfinfempparcod = coalesce(nfinfempparcod, 1)
 where nfinfcod in (select nfcod from nf where nfempparcod = 1 and nfnum in (23401, 23402) and nfserie = '1'
                      and nfcadhorario >= (date_trunc('month', current_date) - interval '1 month'));
update nfi set nfinfempparcod = 1
 where nfinfempparcod is null
   and nfinfcod in (select nfcod from nf where nfempparcod = 1 and nfnum between 23403 and 23404 and nfserie = '1'
                      and nfcadhorario >= (date_trunc('month', current_date) - interval '1 month'));
