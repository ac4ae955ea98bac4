-- Demo data of the payables register: the company uses authorisation of payables; the demo
-- login ("demo") holds only the special action of entering pending titles (its menu rights stay
-- the three of the menu demo: an administrator grants it "Contas a Pagar"), the built-in login
-- approves. Supplier titles (CPO, origin MA): two authorised, each instalment with its open
-- document, history row and link; two pending, entered by the demo user, waiting for approval.
update conf set confusaautorizacaocpag = 'S' where confempparcod = 1;

insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (408, 'Aprovação de Contas a Pagar', 400, '408', 'formcpagaprov', 'S', 'N')
on conflict do nothing;
insert into privesp (privespusucod, privespacao)
select usufunparcod, 'PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE' from usu where usulogin = 'demo'
on conflict do nothing;

do $$
declare
    v_adm integer := coalesce((select usufunparcod from usu where usulogin = 'zorvane'), (select min(parcod) from par));
    v_demo integer := coalesce((select usufunparcod from usu where usulogin = 'demo'), v_adm);
    v_conta integer := (select min(conta_id) from conta where coalesce(conta_tipo, 'D') not in ('R','E'));
    v_cc integer := (select min(cc_id) from centro_custo);
    v_tc integer := (select min(tccod) from tc);
    v_cpr integer;
    v_doc integer;
    v_n integer := 0;
    v_autorizado boolean;
    v_fun integer;
    v_forn record;
    i integer;
begin
    if not exists (select 1 from emp where empparcod = 1) or exists (select 1 from cpr where cprmodg = 'MA' and cprdocnum between 84001 and 84099) then
        return;
    end if;
    for v_forn in select forparcod from forn order by forparcod limit 4 loop
        v_n := v_n + 1;
        v_autorizado := v_n <= 2;
        v_fun := case when v_autorizado then v_adm else v_demo end;
        v_cpr := nextval(format('seq_cpr%s', 1)::regclass);
        insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdocnum, cprdocserie, cprprev, cprdemi, cprdlan, cprvt, cprobs,
                         cprfunparcod, cprnat, cprdevparcod, cpr_notafiscal, cpr_conta_id, cpr_cc_id, cprsta, cprprovisionado, cprvtpg)
        values (1, v_cpr, 'CPO', 'MA', v_forn.forparcod, 84000 + v_n, '1', 'N', current_date - v_n, localtimestamp - make_interval(days => v_n),
                400.00 * v_n, 'CONTA A PAGAR DE DEMONSTRAÇÃO', v_fun, 'A', v_forn.forparcod, (84000 + v_n)::text, v_conta, v_cc,
                case when v_autorizado then 'A' else 'P' end, 'N', 0);
        insert into rateio_conta (rc_id, rc_cprcod, rc_cprempparcod, rc_conta_id, rc_cc_id, rc_perc, rc_vl, rc_obs)
        values (nextval('seq_rateio_conta'), v_cpr, 1, v_conta, v_cc, 0, 400.00 * v_n, 'RATEIO DE DEMONSTRAÇÃO');
        for i in 1..2 loop
            insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgmoradiav, cprpgdescv, cprpgtccod,
                               cprpgsta, cprpgfunparcod, cprpg_d_lanc, cprpg_d_competencia, cprpgparc)
            values (1, v_cpr, i, current_date + 30 * i, current_date + 30 * i, 200.00 * v_n, 0, 0, v_tc,
                    case when v_autorizado then 'E' else 'P' end, v_fun, localtimestamp - make_interval(days => v_n), current_date - v_n, i || ' / 2');
            if v_autorizado then
                v_doc := nextval('seq_doc');
                insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docfunparcod, docdlan, docdvenc, docdvenco, docv, doctccod, docdesc,
                                 docjuros, docdevparcod, docobs, doc_notafiscal, docnum, docdemi, docparc, doc_conta_id, doc_cc_id, doc_d_competencia,
                                 docprovisionado)
                values (1, v_doc, 'CPO', 'LA', localtimestamp - make_interval(days => v_n), v_fun, localtimestamp - make_interval(days => v_n),
                        current_date + 30 * i, current_date + 30 * i, 200.00 * v_n, v_tc, 0, 0, v_forn.forparcod, 'CONTA A PAGAR DE DEMONSTRAÇÃO',
                        (84000 + v_n)::text, (84000 + v_n)::text, current_date - v_n, i || ' / 2', v_conta, v_cc, current_date - v_n, 'N');
                insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)
                values (1, v_doc, 'LA', localtimestamp - make_interval(days => v_n), v_fun);
                insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, v_cpr, i, v_doc);
                update rateio_conta set rc_doccod = v_doc where rc_cprcod = v_cpr and rc_cprempparcod = 1;
            end if;
        end loop;
    end loop;
end;
$$;
