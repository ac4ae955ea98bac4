/*
 * Stores invoices on top of the order and company rows of the parent fixtures, so that tests can
 * build loadings from invoices. Nota writes the invoice and its item, creating the order first
 * when it does not exist yet; Parcela then adds a receivable tied to the invoice by customer,
 * number and series rather than by key. Codigo and CarregamentoNota read back what the code under
 * test left. The inserts of SetUp tolerate rows already there, while those of the helpers do not,
 * so a test picks its own numbers.
 */
#pragma once
// Fixture of the loadings built from invoices: two municipalities with a customer each, a sale
// and an adjustment operation, and helpers to store issued invoices with their order and their
// receivable instalments as invoicing leaves them.
#include "logistics/MontagemTeste.h"

class NotasCarregamentoTeste : public MontagemJanelaTeste {
protected:
    static constexpr int MunicipioA = 35501;   // GO
    static constexpr int MunicipioB = 35502;   // SP
    static constexpr int ClienteA = 35021;
    static constexpr int ClienteB = 35022;
    static constexpr int OperacaoAjuste = 35101;
    static constexpr int Transportadora = 35050;

    void SetUp() override
    {
        // The parent goes first: it prepares the database, the companies and the sale operation
        // that Nota uses by default, and empties the queue of dialog answers.
        MontagemJanelaTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (35501, 'CIDADE A', 'GO'), (35502, 'CIDADE B', 'SP')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (35021, 'CLIENTE A', 'FANTASIA A'),"
                                       " (35022, 'CLIENTE B', 'FANTASIA B'), (35050, 'TRANSPORTADORA', '') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cli (cliparcod, climuncodent, cliruaent, clibaient) values (35021, 35501, 'RUA A', 'CENTRO'),"
                                       " (35022, 35502, 'RUA B', 'BAIRRO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (35101, 'AJUSTE', 'AJ', 'S')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into vei (veicod, veides) values (35030, 'CAMINHAO'), (35031, 'CAMINHAO DOIS') on conflict do nothing"));
        // the carrier is an active "TR" supplier; two more drivers
        ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod) values (35050, 'TR') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35041, 'MOTORISTA DOIS'), (35042, 'MOTORISTA TRES') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into mot (motparcod, motcnhvalidade) values (35041, current_date + 365), (35042, current_date + 365)"
                                       " on conflict do nothing"));
    }

    // An issued invoice ("FT" status) of the order (stored when missing), its value in reais.
    static int Nota(int nfnum, int cliente, int pedido, int empresa = Empresa1, int operacao = OperacaoVenda, int carcod = 0,
                    const QString &valor = QStringLiteral("100.00"))
    {
        // Pedido inserts with no conflict clause, so this check is what lets two invoices share
        // one order. An order already stored keeps its own status and company.
        if (!ExisteRegistro(QStringLiteral("select 1 from pv where pvcod = :0"), pedido)) Pedido(pedido, empresa, QStringLiteral("FT"));
        // A carcod of 0 is stored as null, meaning no loading. The value travels as text and is
        // cast to numeric in the database, so "100.00" never passes through a binary fraction.
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl, nfpesobruto, nfvol,"
                           " nfcarcod, nfcadhorario) values (:0, :1, :2, '1', 'FT', :3, current_date, cast(:4 as numeric), 10, 2,"
                           " nullif(:5, 0), localtimestamp) returning nfcod"),
            QVariantList{empresa, cliente, nfnum, operacao, valor, carcod}));
        // The item carries the order's number in nfippcod, the link from invoice back to order.
        // Its quantity 2 and value 20 are fixed, whatever valor says.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt) values (:0, :1, 1, 2, 20)"),
                        QVariantList{nfcod, pedido});
        return nfcod;
    }
    // A receivable title of the invoice with one instalment in the status ("A" open, "E" settled).
    static void Parcela(int nfnum, int cliente, const QString &status, int empresa = Empresa1)
    {
        // On an empty table the number is 35800 + 1 = 35801; afterwards it is one above the
        // highest stored.
        const int cpr = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(cprcod), 35800) + 1 from cpr")));
        // The series '1' matches the one Nota writes; with another, the title would no longer
        // agree with its invoice.
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprdevparcod, cprtipo, cprdocnum, cprdocserie)"
                                       " values (:0, :1, :2, :3, 'CRC', :4, '1')"),
                        QVariantList{cpr, empresa, cliente, cliente, nfnum});
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta)"
                                       " values (:0, :1, 1, current_date + 30, 100, :2)"),
                        QVariantList{empresa, cpr, status});
    }
    // Looks the invoice up by number alone, without company, so a test must not repeat a number
    // between companies.
    static int Codigo(int nfnum) { return Contar(QStringLiteral("select nfcod from nf where nfnum = :0"), nfnum); }
    static int CarregamentoNota(int nfcod)
    {
        // Reads nfpvcarcod, which is not the nfcarcod column Nota fills from its carcod argument;
        // null comes back as 0.
        return Contar(QStringLiteral("select coalesce(nfpvcarcod, 0) from nf where nfcod = :0"), nfcod);
    }
};
