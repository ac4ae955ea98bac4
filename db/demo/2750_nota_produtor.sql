-- Demo data: producer invoices, the service and supplier-type registers. The routines in the
-- tree under "Compras" (the blind receiving and the receiving authorisation are there already);
-- a purchase operation of producer invoices numbered on the company's layout 1, managerial and
-- accounting stock with payables; a producer-supplier of the second product.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (2750, 'Notas Fiscais de Produção', 600, '2750', 'formnfprod', 'S', 'N'),
    (2751, 'Cadastro de Serviços', 600, '2751', 'formproserv', 'S', 'N'),
    (2752, 'Tipo de Fornecedor', 600, '2752', 'formtipoforn', 'S', 'N')
on conflict do nothing;

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv)
values (2750, 'COMPRA DE PRODUTOR RURAL', 'E', 'CP', 'GC', 'A', 'NF', 'S', 'N')
on conflict (opnfcod) do nothing;

insert into eol (eolempparcod, eolopnfcod, eollaycod)
select 1, 2750, 1 where exists (select 1 from el where elempparcod = 1 and ellaycod = 1)
on conflict (eolempparcod, eolopnfcod) do nothing;

insert into tforn (tforcod, tfordes) values ('PR', 'PRODUTOR RURAL') on conflict (tforcod) do nothing;

insert into proserv (proservcod, proservdes, proservun, proservvl) values
    (2750, 'FRETE DE PRODUTOR RURAL', 'SV', 150)
on conflict (proservcod) do nothing;
-- new services numbered after the demo's
select setval('proserv_proservcod_seq', (select max(proservcod) from proserv));
