/*
 * Exercises protest registration, its undo and the reversal of a protest status against a real
 * database. The tests create documents with Documento, call the service functions with lists of
 * rows, then read the tables back with SQL, since what was stored is the result that matters. A
 * refused call must raise Excecao and leave the other rows of its list unwritten, so refusals are
 * followed by queries on those rows. Steps within a test build on each other and cannot be
 * reordered freely.
 */
#include "BaixaTeste.h"
#include "finance/cash/ServicoProtesto.h"
#include "framework/core/Excecao.h"

namespace baixa_teste {
namespace {

class ProtestoTest : public BaseBaixa {
protected:
    void SetUp() override
    {
        // The base setup runs first. The portfolio row may survive from an earlier run, hence the
        // conflict clause, and clearing the protest date over 6000 to 6999 covers the document
        // codes used here.
        BaseBaixa::SetUp();
        ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (3, 'PROTESTO CARTORIO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update doc set docprotestodt = null where doccod between 6000 and 6999"));
    }
    // A null QVariant or empty orgao stands for a field left blank. The default date keeps that
    // field filled, so it stays out of the missing-field message.
    static TLinhaProtesto Linha(int doc, const char *devedor, const QVariant &valor, const QString &orgao, const QVariant &carteira,
                                const QVariant &data = QDate(2026, 12, 1))
    {
        TLinhaProtesto l;
        l.documento = doc;
        l.devedor = QString::fromUtf8(devedor);
        l.valor = valor;
        l.orgao = orgao;
        l.carteira = carteira;
        l.data = data;
        return l;
    }
    // In SQL a null operand makes a whole || chain null, so comparing a joined text also proves
    // that each column in it is set.
    static QString Texto(const QString &sql, int doc) { return ValorTexto(SelecionarValor(sql, doc)).trimmed(); }
};

// Missing fields make one message naming each row and field; nothing is written. Filled,
// the record is written and undone (portfolio kept, status and history untouched).
TEST_F(ProtestoTest, ProtestoEEstorno)
{
    Documento(6501, "100");
    Documento(6502, "250");
    // The first row lacks value, office and portfolio, the second only the portfolio, so the
    // message must list three fields and then one.
    const QList<TLinhaProtesto> faltando{Linha(6501, "CLIENTE A", QVariant(), QString(), QVariant()),
                                         Linha(6502, "CLIENTE B", QStringLiteral("250,00"), QStringLiteral("CARTORIO 1"), QVariant())};
    try {
        GravarProtesto(faltando, Empresa, Funcionario);
        FAIL() << "gravou sem os campos";
    } catch (const Excecao &e) {
        // The comparison is exact: leading line break, row order, field order and indentation all
        // count.
        EXPECT_EQ(e.mensagem(), QString::fromUtf8("\n* Na linha \"CLIENTE A\":\n      -informe o campo: Vl.Protesto"
                                                 "\n      -informe o campo: Órgão.Protesto\n      -informe o campo: Cód.Carteira"
                                                 "\n* Na linha \"CLIENTE B\":\n      -informe o campo: Cód.Carteira"));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (6501, 6502) and doc_valor_protesto is not null")), 0);

    // Values arrive as typed text with a decimal comma: "100,50" must be stored as 100.50.
    GravarProtesto({Linha(6501, "CLIENTE A", QStringLiteral("100,50"), QStringLiteral("CARTORIO 1"), 3),
                    Linha(6502, "CLIENTE B", QStringLiteral("250"), QStringLiteral("CARTORIO 2"), 3)},
                   Empresa, Funcionario);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 6501 and doc_valor_protesto = 100.50")), 1);
    EXPECT_EQ(Texto(QStringLiteral("select docprotestousuparcod||'/'||doc_cart_codigo||'/'||docsta||'/'||docprotestodt::date from doc where doccod = :0"), 6502),
              QStringLiteral("%1/3/LA/2026-12-01").arg(Funcionario));
    // One history row per document; a protest that added its own would raise the count above 2.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod in (6501, 6502)")), 2);

    // protested already: a second protest of the same document is refused whole
    Documento(6503, "10");
    // The acceptable document comes first and the already protested one second, so the refusal
    // must also leave 6503 unwritten.
    EXPECT_THROW(GravarProtesto({Linha(6503, "CLIENTE C", QStringLiteral("10"), QStringLiteral("C"), 3),
                                 Linha(6501, "CLIENTE A", QStringLiteral("1"), QStringLiteral("X"), 3)},
                                Empresa, Funcionario),
                 Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 6503 and doc_valor_protesto is not null")), 0);
    EXPECT_EQ(Texto(QStringLiteral("select doc_orgao_protesto from doc where doccod = :0"), 6501), QStringLiteral("CARTORIO 1"));

    EstornarProtesto({6501, 6502}, Empresa);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (6501, 6502) and docprotestodt is null and doc_valor_protesto is null"
                                    " and doc_orgao_protesto is null and docprotestousuparcod is null and doc_cart_codigo = 3")),
              2);
    // undone already: refused
    EXPECT_THROW(EstornarProtesto({6501}, Empresa), Excecao);
    // another company's document is never reached
    EXPECT_THROW(GravarProtesto({Linha(6503, "CLIENTE C", QStringLiteral("10"), QStringLiteral("C"), 3)}, Empresa + 1, Funcionario), Excecao);
    EXPECT_EQ(ListaDocumentosCarta({15, 27}), QStringLiteral("0,15,27"));
}

// Two workstations listed the same document: the second save is refused and writes nothing.
TEST_F(ProtestoTest, DuasEstacoesProtestamOMesmoDocumento)
{
    Documento(6511, "40");
    Documento(6512, "50");
    auto outra = BancoTeste::novaConexao(QStringLiteral("protesto_b"));
    // This save goes through the second connection and has returned before the next one starts on
    // the default connection.
    GravarProtesto({Linha(6511, "CLIENTE B", QStringLiteral("40"), QStringLiteral("CARTORIO B"), 3)}, Empresa, Funcionario, outra.get());
    EXPECT_THROW(GravarProtesto({Linha(6512, "CLIENTE A", QStringLiteral("50"), QStringLiteral("CARTORIO A"), 3),
                                 Linha(6511, "CLIENTE A", QStringLiteral("40"), QStringLiteral("CARTORIO A"), 3)},
                                Empresa, Funcionario),
                 Excecao);
    EXPECT_EQ(Texto(QStringLiteral("select doc_orgao_protesto from doc where doccod = :0"), 6511), QStringLiteral("CARTORIO B"));
    // 6512 was free to be protested, yet it shares the refusal of 6511.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 6512 and doc_orgao_protesto is not null")), 0);
}

// Status reversal: "PT" with an "LA" row of 10/03 ends "LA" with that date and employee, its
// protest history gone, the entry time kept; a row without "LA" keeps its date and employee.
TEST_F(ProtestoTest, EstornoDeStatusDeProtesto)
{
    Documento(6521, "100");
    Documento(6522, "80");
    Documento(6523, "70");
    // The odd seconds in docdlan would expose an entry time that was rounded or overwritten.
    ExecutarComando(QStringLiteral("update doc set docsta = 'PT', docdlan = timestamp '2026-03-09 14:35:12', docdsta = timestamp '2026-04-01 09:00'"
                                   " where doccod in (6521, 6522, 6523)"));
    // This update and the delete below filter by document alone, so they must run before the 'PT'
    // and 'EP' rows are inserted, or they would hit those too.
    ExecutarComando(QStringLiteral("update docs set docsd = timestamp '2026-03-10 08:30', docsfunparcod = 77 where docsdoccod = 6521"));
    ExecutarComando(QStringLiteral("delete from docs where docsdoccod = 6522"));
    ExecutarComando(QStringLiteral("update doc set docfunparcod = 55 where doccod = 6522"));
    // Without a column list the values depend on the column order of docs: company, document,
    // status, date, employee.
    ExecutarComando(QStringLiteral("insert into docs values (:0, 6521, 'PT', timestamp '2026-04-01 09:00', 1), (:1, 6522, 'EP', timestamp '2026-04-01 09:00', 1)"),
                    {Empresa, Empresa});

    TLinhaEstornoProtesto a;
    a.documento = 6521;
    a.valor = QStringLiteral("12,30");
    a.orgao = QStringLiteral("CARTORIO");
    TLinhaEstornoProtesto b;
    b.documento = 6522;
    EstornarStatusProtesto({a, b}, Empresa);
    // The date and 77 come from the 'LA' history row, replacing 1 April; "12,30" is stored as
    // 12.30.
    EXPECT_EQ(Texto(QStringLiteral("select docsta||'/'||docdsta||'/'||docfunparcod||'/'||docdlan||'/'||to_char(doc_valor_protesto, 'FM990.00') from doc where doccod = :0"), 6521),
              QStringLiteral("LA/2026-03-10 08:30:00/77/2026-03-09 14:35:12/12.30"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 6521 and docsdocsta = 'PT'")), 0);
    EXPECT_EQ(Texto(QStringLiteral("select docsta||'/'||docdsta||'/'||docfunparcod from doc where doccod = :0"), 6522),
              QStringLiteral("LA/2026-04-01 09:00:00/55"));
    // the unmarked row is not written
    EXPECT_EQ(Status(6523), QStringLiteral("PT"));

    // a document no longer in protest refuses the whole save
    EXPECT_THROW(EstornarStatusProtesto({TLinhaEstornoProtesto{6523, {}, {}}, TLinhaEstornoProtesto{6521, {}, {}}}, Empresa), Excecao);
    // 6523 was still "PT" and led the list, but 6521 had already returned to "LA", so neither is
    // reversed.
    EXPECT_EQ(Status(6523), QStringLiteral("PT"));
    // An empty list is refused, not accepted as nothing to do.
    EXPECT_THROW(EstornarStatusProtesto({}, Empresa), Excecao);
}

} // namespace
} // namespace baixa_teste
