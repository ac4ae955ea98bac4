/*
 * Puts the stock tables into a known state before each test and gives the tests a way to key in an
 * adjustment and read back what the database holds. DigitarAjuste starts the header on the data
 * module and hands the items one by one to AcrescentarItem, which posts them so that the item
 * checks run as they would for a user. Saldos and Gravados query the tables rather than the
 * module, so an adjustment that was only typed does not show in them. The company and user globals
 * belong to the running test: SetUp fills them and TearDown clears them.
 */
#pragma once
// The fixture of the stock adjustment tests: company 7100 with two products.
//   71001 CAIXA DE LEITE (ref "LEITE-R"): packagings 71011 UN (1) and 71012 CX 12 (12), both
//         saleable; stock 100 (accounting 50), nothing committed
//   71002 CAFE (ref "CAFE-R"): one saleable packaging 71021 UN (1, barcode 7891000071021);
//         stock 20 (accounting 20), 5 reserved
// The user is employee 7110.
#include "registers/parties/CadastroTeste.h"

#include "framework/core/Decimal.h"
#include "stock/adjustments/DMAjusteEst.h"

class AjusteEstTeste : public CadastroTeste {
protected:
    static constexpr int Empresa = 7100;
    static constexpr int Funcionario = 7110;
    static constexpr int Leite = 71001;
    static constexpr int Cafe = 71002;
    static constexpr int LeiteUn = 71011;
    static constexpr int LeiteCx = 71012;
    static constexpr int CafeUn = 71021;

    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Rows that name a product go before the product, and the inserts run in the opposite
        // order, so a new table has to be put in its place in both halves. The movement and
        // adjustment tables are emptied completely, which lets Gravados start from 0. The par and
        // emp rows are not deleted here, hence their "on conflict do nothing".
        for (const char *sql : {
                 "delete from estmv", "delete from ajusteesti", "delete from ajusteest",
                 "delete from est where estprocod in (71001, 71002)", "delete from uve where uveprocod in (71001, 71002)",
                 "delete from pro where procod in (71001, 71002)",
                 "insert into par (parcod, pardes) values (7100, 'EMPRESA AJUSTE'), (7110, 'ESTOQUISTA') on conflict do nothing",
                 "insert into emp (empparcod) values (7100) on conflict do nothing",
                 "insert into pro (procod, prodes, proref) values (71001, 'CAIXA DE LEITE', 'LEITE-R'), (71002, 'CAFE', 'CAFE-R')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispven, uvecodbar) values "
                 "(71011, 71001, 'UNIDADE', 'UN', 1, 'S', '7891000071011'), (71012, 71001, 'CAIXA 12', 'CX', 12, 'S', '7891000071012'), "
                 "(71021, 71002, 'UNIDADE', 'UN', 1, 'S', '7891000071021')",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estdispven) values "
                 "(7100, 71001, 100, 50, 0, 'S'), (7100, 71002, 20, 20, 5, 'S')"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Funcionario;
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // The quantity is counted in the packaging, not in units: 2 of LeiteCx is stored as quantity 2
    // with multiplier 12. The nature is "E" for an entry or "S" for an exit.
    struct Item {
        int produto, embalagem;
        const char *natureza;
        int qtde;
    };
    // A new adjustment typed into the data module: reason, class and items (an item the
    // checks refuse raises).
    static void DigitarAjuste(TDMAjusteEst &dm, const QString &motivo, const QString &especie, const QList<Item> &itens)
    {
        if (!dm.Q.ativo()) {
            dm.Q.zerarParametros();
            dm.Q.abrir();
        }
        dm.Q.inserir();
        dm.Q.campo(QStringLiteral("ajusteestmotivo")).definirValor(motivo);
        dm.Q.campo(QStringLiteral("ajusteestesp")).definirValor(especie);
        for (const Item &i : itens) AcrescentarItem(dm, i);
    }
    static void AcrescentarItem(TDMAjusteEst &dm, const Item &i)
    {
        // The item keeps its own copy of the packaging's description, unit and multiplier. If the
        // lookup gives no list, value() returns invalid variants instead of reading out of range.
        const QVariantList u = SelecionarValor(QStringLiteral("select uvedes, uveun, uvemult from uve where uvecod = :0"), i.embalagem).toList();
        TDataSet &q = dm.QAjusteEstI;
        q.acrescentar();
        q.campo(QStringLiteral("ajusteestiprocod")).definirValor(i.produto);
        q.campo(QStringLiteral("ajusteestiuvecod")).definirValor(i.embalagem);
        q.campo(QStringLiteral("ajusteestiuvedes")).definirValor(u.value(0));
        q.campo(QStringLiteral("ajusteestiuveun")).definirValor(u.value(1));
        q.campo(QStringLiteral("ajusteestiuvemult")).definirValor(u.value(2));
        q.campo(QStringLiteral("ajusteestinatureza")).definirValor(QString::fromLatin1(i.natureza));
        q.campo(QStringLiteral("ajusteestiqtde")).definirValor(QVariant::fromValue(Decimal(i.qtde)));
        try {
            q.gravar();
        } catch (...) {
            // Drops the refused item so that the dataset is not left in the middle of an
            // insertion, then passes the refusal on to the test. The header and the items posted
            // earlier stay as they were.
            q.cancelar();
            throw;
        }
    }
    // Balances as "product=stock/accounting stock"; right after SetUp this is
    // "71001=100/50,71002=20/20".
    static QString Saldos()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(estprocod || '=' || estqtde::int || '/' || estqtdecont::int, ',' order by estprocod) from est "
            "where estempparcod = 7100")));
    }
    static int Gravados()
    {
        // One sum over headers, items and movements, so a single 0 shows that nothing was written;
        // one header with two items and two movements would give 5.
        return Contar(QStringLiteral("select (select count(*) from ajusteest) + (select count(*) from ajusteesti) + (select count(*) from estmv)"));
    }
};
