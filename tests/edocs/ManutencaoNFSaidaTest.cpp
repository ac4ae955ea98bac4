// Maintenance of issued outgoing invoices: who may enter edit, the checks before the save,
// the freight apportionment and the save by each item's own key.
#include "edocs/nfe/FormManNFSai.h"
#include "edocs/nfe/ManutencaoNFSaida.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/session/Sessao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/FormPesquisa.h"
#include "support/EscolhaPesquisa.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QToolButton>
#include <QRadioButton>

namespace {

// The SQL in this fixture repeats these codes as literals, so both places must change together.
constexpr int kEmpresaMan = 48301;
constexpr int kOutraEmpresaMan = 48302;
constexpr int kClienteMan = 48311;
constexpr int kOpVendaMan = 48511;
constexpr int kProdutoMan = 48111;

// The fixture keeps one set of base rows and lets each test create its own invoices through
// nota(). A new invoice is balanced, with header totals equal to its items, so a test can disturb
// one value and know which check answers.
class ManutencaoNFSaidaTest : public TesteComBanco {
protected:
    void TearDown() override
    {
        // UsuarioLogado is global; clearing it keeps this login from reaching tests of other
        // fixtures in the same program.
        UsuarioLogado.clear();
        TesteComBanco::TearDown();
    }
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // the window's write actions follow the login's rights: the built-in login holds them all
        UsuarioLogado = QStringLiteral("zorvane");
        // The base rows are inserted once per run of the program, and later tests rely on them
        // still being there. The "on conflict do nothing" clauses cover a database that already
        // holds them from before.
        static bool base = false;
        if (base)
            return;
        base = true;
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (48301, 'EMPRESA MANUTENCAO'), "
                                       "(48302, 'OUTRA EMPRESA MANUTENCAO'), (48311, 'CLIENTE MANUTENCAO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (48301), (48302) on conflict do nothing"));
        // The row must exist for ChecagensAntesDeGravar, which changes a setting in it with an
        // update; with no row that update would change nothing.
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, conf_usa_nfe) values (48301, 'S'), (48302, 'S') "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta) values (48511, 'VENDA MANUTENCAO', 'NF', 'C') "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (48111, 'PRODUTO MANUTENCAO') on conflict do nothing"));
    }

    // Three equal items of one product and packaging, 30,00 each; with its NF-e row.
    int nota(int empresa = kEmpresaMan, int numero = 0)
    {
        // The counter is shared by all calls, so automatic numbers do not repeat: 48301, 48302 and
        // so on. A repeated number for the same party and series would trip the duplicate check. A
        // numero above zero is used as given and leaves the counter alone.
        static int proximo = 48300;
        // Header and product totals are both 90, matching three items of 30, so the untouched
        // invoice passes the total checks.
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfdtsai, "
                           "nftipofrete, nfvl, nfvlpro, nfobs) values (:0, :1, :2, '1', :3, 'FT', 'P', date '2026-12-01', "
                           "date '2026-12-01', 'C', 90, 90, '') returning nfcod"),
            {empresa, kClienteMan, numero > 0 ? numero : ++proximo, kOpVendaMan}));
        // The items differ only in nfiseq. That is deliberate ground for the save tests: an update
        // by product and packaging would hit all three at once.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl, nficfopcod, nficstcod) "
                                       "values (:0, 1, :1, 1, 1, 30, 5102, '000'), (:0, 2, :1, 1, 1, 30, 5102, '000'), "
                                       "(:0, 3, :1, 1, 1, 30, 5102, '000')"),
                        {nfcod, kProdutoMan});
        // The tests set protocol columns and read the key with plain updates and selects on nfe,
        // which need this row to exist.
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod) values (:0)"), nfcod);
        return nfcod;
    }
};

TEST_F(ManutencaoNFSaidaTest, NotaComProtocoloNaoEntraEmEdicao)
{
    // Each column is filled alone on a new invoice, which shows that a single protocol number of
    // any of the four kinds is enough to block editing.
    for (const char *coluna : {"nfe_infprot_nprot", "nfe_infcanc_nprot", "nfe_infinut_nprot", "nfe_infdeneg_nprot"}) {
        SCOPED_TRACE(coluna);
        const int nf = nota();
        // Drops the dialogs of the previous round, so that ultimoTexto() below cannot pass on an
        // old message.
        RespondedorDialogos::instancia().limpar();
        // Checked before the update as well, so the refusal afterwards is down to the column just
        // filled.
        EXPECT_TRUE(ManutencaoNFSaida::PodeEditar(nf));
        // A column name cannot be a bound parameter, so it is put into the text from the fixed
        // list above; the invoice code is still bound.
        ExecutarComando(QStringLiteral("update nfe set %1 = '135260000000001' where nfenfcod = :0").arg(QLatin1String(coluna)), nf);
        EXPECT_FALSE(ManutencaoNFSaida::PodeEditar(nf));
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Não é possível alterar a nota.")));
    }
}

TEST_F(ManutencaoNFSaidaTest, LetraDeOrigemDoCFOPPelosEstados)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (48901, 'GOIANIA', 'GO'), (48902, 'ANAPOLIS', 'GO'), "
                                   "(48903, 'SAO PAULO', 'SP'), (48904, 'EXTERIOR', 'EX'), (48905, 'SEM ESTADO', '') on conflict do nothing"));
    // The company stays in GO throughout; only the client's municipality changes in the loop.
    ExecutarComando(QStringLiteral("update par set parmuncod = 48901 where parcod = :0"), kEmpresaMan);
    // Against a company in GO: another town in GO gives E, SP gives I, and EX gives F. A
    // municipality with an empty state also gives F, the same as abroad.
    const struct {
        int municipio;
        const char *letra;
    } casos[] = {{48902, "E"}, {48903, "I"}, {48904, "F"}, {48905, "F"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.municipio);
        ExecutarComando(QStringLiteral("update par set parmuncod = :0 where parcod = :1"), {c.municipio, kClienteMan});
        EXPECT_EQ(ManutencaoNFSaida::LetraOrigemCFOP(kClienteMan, kEmpresaMan), QString::fromLatin1(c.letra));
    }
}

TEST_F(ManutencaoNFSaidaTest, FreteRateadoSomaOCabecalho)
{
    // Each share is 100 x 30 / 90 = 33.333..., cut to 33.33. The last item takes what is left, 100
    // - 66.66 = 33.34, so the shares add up to the header exactly.
    EXPECT_EQ(ManutencaoNFSaida::RatearFrete(Decimal::deTexto(u"100"), {Decimal(30), Decimal(30), Decimal(30)}),
              (std::vector<Decimal>{Decimal::deTexto(u"33.33"), Decimal::deTexto(u"33.33"), Decimal::deTexto(u"33.34")}));
    // With item values totalling zero there is no proportion to divide by; the shares are zero and
    // the 10 of freight is not spread.
    EXPECT_EQ(ManutencaoNFSaida::RatearFrete(Decimal::deTexto(u"10"), {Decimal(0), Decimal(0)}),
              (std::vector<Decimal>{Decimal(0), Decimal(0)}));

    // saved on each item by its own key, though the three share product and packaging
    const int nf = nota();
    NotaManutencaoNF n = ManutencaoNFSaida::Carregar(nf);
    n.vlFrete = Decimal(100);
    std::vector<Decimal> valores;
    // The values are collected in item order because the shares come back by position and are
    // assigned by the same index.
    for (const auto &i : n.itens)
        valores.push_back(i.vl);
    const auto partes = ManutencaoNFSaida::RatearFrete(n.vlFrete, valores);
    for (size_t i = 0; i < partes.size(); ++i)
        n.itens[i].frete = partes[i];
    // The total must include the freight, 90 + 100 = 190, or the check of totals would object.
    n.vl = Decimal(190);
    // Only the middle item gets a new CFOP, so a save that confused the items would show 6102 on
    // the others too.
    n.itens[1].cfop = 6102;
    // Questions are answered No here, and a No stops the save with a result, so an empty optional
    // also shows that nothing was asked.
    ASSERT_FALSE(ManutencaoNFSaida::ChecarGravacao(n, [](const QString &) { return false; }).has_value());
    ManutencaoNFSaida::Gravar(n, 48399);
    // Ordering by nfiseq inside the aggregate fixes the sequence of the text; without it the
    // database could join the items in another order.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfivlfrete::text || '/' || nficfopcod, ',' order by nfiseq) "
                                                        "from nfi where nfinfcod = :0"),
                                         nf)),
              QStringLiteral("33.33/5102,33.33/6102,33.34/5102"));
}

TEST_F(ManutencaoNFSaidaTest, ChecagensAntesDeGravar)
{
    // The case sets products to 80 against items of 30 + 30 + 30 = 90. Amounts appear with a
    // decimal comma, and the comparison is of the whole text.
    const QString produtos = QStringLiteral("O Valor Total do produto não confere.\r\n- Valor lançado no cabeçalho : 80,00\r\n"
                                            "- Total lançado nos itens    : 90,00");
    const QString totalPergunta = QStringLiteral("Os Valores total da nota não conferem. Deseja lançar mesmo assim?"
                                                 "- Valor lançado no cabeçalho : 95,00\r\n- Valor Total lançado nos itens    : 90,00");
    const QString totalRecusa = QStringLiteral("Os Valores total da nota não conferem."
                                               "- Valor lançado no cabeçalho : 95,00\r\n- Valor Total lançado nos itens    : 90,00");
    // One row changes one thing in a balanced invoice and states what is asked and how the check
    // ends.
    struct Caso {
        const char *nome;
        // Written to the company's setting before the check: with S a differing total becomes a
        // question, with N it is refused outright.
        QString permite;
        std::function<void(NotaManutencaoNF &)> editar;
        // The answer given to a question. Where none is expected it is mostly true, and the
        // comparison of perguntado would expose an unplanned question.
        bool resposta;
        // Empty means that no question may be asked.
        QString pergunta;
        // Three outcomes: no value lets the save go on, a text is a refusal to show, and an empty
        // text means the user answered No, so the save stops with no further message.
        std::optional<QString> resultado;
    };
    // The date rows start from an issue on 2026-12-01. Five days later raises the three-day
    // question, while eleven days raises the ten-day one instead. A total of 90.004 against 90
    // differs by less than a cent and passes with no question.
    const std::vector<Caso> casos = {
        {"produtos diferem do cabeçalho", QStringLiteral("N"), [](NotaManutencaoNF &n) { n.vlPro = Decimal(80); }, true, QString(), produtos},
        {"total difere e a empresa não permite", QStringLiteral("N"), [](NotaManutencaoNF &n) { n.vl = Decimal(95); }, true, QString(),
         totalRecusa},
        {"total difere, permitido, sim", QStringLiteral("S"), [](NotaManutencaoNF &n) { n.vl = Decimal(95); }, true, totalPergunta,
         std::nullopt},
        {"total difere, permitido, não", QStringLiteral("S"), [](NotaManutencaoNF &n) { n.vl = Decimal(95); }, false, totalPergunta,
         QString()},
        {"diferença abaixo do centavo", QStringLiteral("N"), [](NotaManutencaoNF &n) { n.vl = Decimal::deTexto(u"90.004"); }, true,
         QString(), std::nullopt},
        {"sem operação", QStringLiteral("N"), [](NotaManutencaoNF &n) { n.opnfcod = 0; }, true, QString(),
         QStringLiteral("Informe a operação da nota fiscal.")},
        {"saída antes da emissão", QStringLiteral("N"), [](NotaManutencaoNF &n) { n.saida = n.emissao.addDays(-1); }, true, QString(),
         QStringLiteral("Data de emissão não pode ser posterior à data de saída.")},
        {"saída cinco dias depois, não", QStringLiteral("N"), [](NotaManutencaoNF &n) { n.saida = n.emissao.addDays(5); }, false,
         QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?"), QString()},
        {"saída onze dias depois, sim", QStringLiteral("N"), [](NotaManutencaoNF &n) { n.saida = n.emissao.addDays(11); }, true,
         QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?"), std::nullopt},
        {"emissão amanhã", QStringLiteral("N"),
         [](NotaManutencaoNF &n) {
             // Taken from the server's clock, so the date is one day ahead whenever the test runs.
             n.emissao = DataHoraServidor().date().addDays(1);
             // Moved along with the issue date; otherwise the exit would fall before the issue and
             // a different rule could answer.
             n.saida = n.emissao;
         },
         true, QString(), QStringLiteral("Data de emissão não pode ser posterior à data atual.")},
        {"saída amanhã, não", QStringLiteral("N"),
         [](NotaManutencaoNF &n) {
             // Issued today and leaving tomorrow is a gap of one day, too short for the three-day
             // question, so only the question about a future exit is left.
             n.emissao = DataHoraServidor().date();
             n.saida = n.emissao.addDays(1);
         },
         false, QStringLiteral("A data de saída é posterior à data atual. Deseja continuar?"), QString()},
        {"saída amanhã, sim", QStringLiteral("N"),
         [](NotaManutencaoNF &n) {
             // Same dates as the row before, answered Yes: the outcome changes from a silent stop
             // to going ahead.
             n.emissao = DataHoraServidor().date();
             n.saida = n.emissao.addDays(1);
         },
         true, QStringLiteral("A data de saída é posterior à data atual. Deseja continuar?"), std::nullopt},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Set again in every round because the company is shared and the value of the previous
        // case would otherwise stay in force.
        ExecutarComando(QStringLiteral("update conf set conf_nf_permite_lancar_valor_in = :0 where confempparcod = :1"),
                        {caso.permite, kEmpresaMan});
        // A new invoice each time, so one case's edits do not reach the next.
        NotaManutencaoNF n = ManutencaoNFSaida::Carregar(nota());
        caso.editar(n);
        QString perguntado;
        // Records the question and returns the planned answer. Only the last question is kept, and
        // if none is asked perguntado stays empty, which is what rows without a question expect.
        const auto r = ManutencaoNFSaida::ChecarGravacao(n, [&](const QString &p) {
            perguntado = p;
            return caso.resposta;
        });
        EXPECT_EQ(perguntado, caso.pergunta);
        EXPECT_EQ(r, caso.resultado);
    }
}

TEST_F(ManutencaoNFSaidaTest, ChaveDeAcessoSoDaNotaDeTerceiro)
{
    const QString chave = QStringLiteral("52261200000000000191550010000483991000483990");
    for (const char *tipo : {"P", "T"}) {
        SCOPED_TRACE(tipo);
        const int nf = nota();
        // The type is changed before Carregar, so the loaded invoice already carries it when
        // Gravar decides about the key.
        ExecutarComando(QStringLiteral("update nf set nftipoemissao = :0 where nfcod = :1"), {QString::fromLatin1(tipo), nf});
        NotaManutencaoNF n = ManutencaoNFSaida::Carregar(nf);
        n.chave = chave;
        ManutencaoNFSaida::Gravar(n, 48399);
        // A key that was not saved is null in the table; coalesce turns it into empty text. For P
        // the key set above is dropped without an error, for T it is stored.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(nfechave, '') from nfe where nfenfcod = :0"), nf)),
                  *tipo == 'T' ? chave : QString());
    }
}

TEST_F(ManutencaoNFSaidaTest, NumeroESerieDuplicadosSoNaMesmaEmpresa)
{
    // Two invoices to collide with: 48390 in the same company and 48391 in the other one. The
    // invoice under test starts with a number of its own.
    const int existente = nota(kEmpresaMan, 48390);
    nota(kOutraEmpresaMan, 48391);
    NotaManutencaoNF n = ManutencaoNFSaida::Carregar(nota());
    n.numero = 48390;
    // Series 1 is shared by all invoices from nota(), so changing the number alone creates the
    // clash. Questions are answered Yes, so the text returned is a refusal and not a declined
    // question.
    EXPECT_EQ(ManutencaoNFSaida::ChecarGravacao(n, [](const QString &) { return true; }),
              std::optional<QString>(QStringLiteral("Já existe outra nota fiscal com o mesmo parceiro, número e série.")));
    // the same number and party in another company is no duplicate; the items follow the
    // new number and series
    n.numero = 48391;
    n.serie = QStringLiteral("2");
    EXPECT_FALSE(ManutencaoNFSaida::ChecarGravacao(n, [](const QString &) { return true; }).has_value());
    ManutencaoNFSaida::Gravar(n, 48399);
    // distinct folds equal values, so the single "48391/2" appears only if all three items were
    // updated.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(distinct nfinfnum || '/' || nfinfserie, ',') from nfi "
                                                        "where nfinfcod = :0"),
                                         n.nfcod)),
              QStringLiteral("48391/2"));
    // The invoice that already had the number must keep it; the refused attempt wrote nothing to
    // it.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfnum || '/' || nfserie from nf where nfcod = :0"), existente)),
              QStringLiteral("48390/1"));
}

// The window: refused edit with a protocol; in edit, the freight apportioned on the items,
// one item's CFOP corrected, the exit-date question answered No (nothing saved) and then Yes.
TEST_F(ManutencaoNFSaidaTest, JanelaCorrigeANota)
{
    // Set before the window is created, since the window works on the current company.
    EmpresaAtual = kEmpresaMan;
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    const int autorizada = nota();
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_nprot = '135260000000009' where nfenfcod = :0"), autorizada);
    auto *w = new TFormManNFSai;
    w->show();
    w->CarregarNota(autorizada);
    // The responder is cleared before each new answer is queued, so the text read afterwards
    // belongs to the step just taken.
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(w->Alterar());
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Não é possível alterar a nota.")));

    const int nf = nota();
    // The same window is reused after the refusal, which shows that a blocked invoice does not
    // stop the next one from being edited.
    w->CarregarNota(nf);
    EXPECT_EQ(w->DBEdit2->text(), QStringLiteral("90,00"));
    EXPECT_EQ(w->Itens().quantidadeRegistros(), 3);
    // Save and search swap places: save works only in edit, and search is closed during it, so
    // another invoice cannot be loaded over unsaved changes.
    EXPECT_FALSE(w->tbGravar->isEnabled());
    ASSERT_TRUE(w->Alterar());
    EXPECT_TRUE(w->tbGravar->isEnabled());
    EXPECT_FALSE(w->tbBuscar->isEnabled());
    // an invoice of the company's own issue keeps its number and series
    EXPECT_TRUE(w->DBEdit3->isReadOnly());
    // items are corrected, never added nor removed
    EXPECT_THROW(w->Itens().acrescentar(), Abortar);
    // Both calls abort by exception, and the count that follows confirms that the three items
    // survived.
    EXPECT_THROW(w->Itens().excluir(), Abortar);
    EXPECT_EQ(w->Itens().quantidadeRegistros(), 3);

    // Setting the text from code does not leave the field, so SairFrete is called directly. It
    // apportions the freight and raises the total from 90 to 90 + 100 = 190.
    w->DBEdit10->setText(QStringLiteral("100,00"));
    w->SairFrete();
    EXPECT_EQ(w->DBEdit2->text(), QStringLiteral("190,00"));
    // Positions count from zero, so this is the second item, the one expected with 6102 at the
    // end.
    w->Itens().irParaPosicao(1);
    // A field may be changed only between editar and gravar; this gravar closes the item's edit,
    // while the invoice itself is saved later by the window.
    w->Itens().editar();
    w->Itens().campo(QStringLiteral("nficfopcod")).definirValor(6102);
    w->Itens().gravar();
    w->RadioFOB->setChecked(true);

    // an exit before the issue is refused on leaving the field
    w->DBEdit7->setText(QStringLiteral("30/11/2026"));
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(w->SairDataSaida());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("A data de saída não pode ser anterior à data de emissão.")));

    const QString pergunta = QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?");
    // Five days after the issue: past the three-day limit but within ten, so the milder question
    // is the one to expect.
    w->DBEdit7->setText(QStringLiteral("06/12/2026"));
    r.limpar();
    r.responder(QStringLiteral("Não"));
    // A No keeps the window in edit, and the header in the database still reads C/90.00 although
    // the screen already shows the new values.
    EXPECT_FALSE(w->Gravar());
    EXPECT_TRUE(r.ultimoTexto().contains(pergunta));
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nftipofrete || '/' || nfvl from nf where nfcod = :0"), nf)), QStringLiteral("C/90.00"));

    r.limpar();
    r.responder(QStringLiteral("Sim"));
    // Saved without typing anything again, so the changes made before the No must have been kept.
    EXPECT_TRUE(w->Gravar());
    // Confirms that no dialog appeared beyond the one answered.
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nftipofrete || '/' || nfvl || '/' || nfvlfrete || '/' || nfdtsai "
                                                        "from nf where nfcod = :0"),
                                         nf)),
              QStringLiteral("F/190.00/100.00/2026-12-06"));
    // Matches the shares of the service test above, so the window apportions the freight and saves
    // items with the same result.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfivlfrete::text || '/' || nficfopcod, ',' order by nfiseq) "
                                                        "from nfi where nfinfcod = :0"),
                                         nf)),
              QStringLiteral("33.33/5102,33.33/6102,33.34/5102"));
    w->close();
}

// The expense documents of the invoice (by number, series, party and company): those of an
// operation of treatment "P" must add up to the items' expenses not apportioned; those of
// "G" need items to be apportioned over. A refusal writes nothing.
TEST_F(ManutencaoNFSaidaTest, DespesasDaNotaConferemComOsItens)
{
    // The two operations differ in opnftrat, the column that decides which rule applies to a
    // document.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftrat) values (48521, 'DESPESA NAO RATEADA', 'P'), "
                                   "(48522, 'DESPESA RATEADA', 'G') on conflict do nothing"));
    struct Caso {
        const char *nome;
        const char *despesas;   // value:operation of each document
        const char *despNRat;   // of the first item
        bool semItens;
        std::optional<QString> resultado;
    };
    // A difference of one cent, 9.99 against 10.00, is enough to refuse. Apportioned expenses are
    // not compared with the items; they only need some item to exist.
    const Caso casos[] = {
        {"não rateada diferente dos itens", "10.00:48521", "9.99", false, QStringLiteral("Erro no lançamento das despesas não rateadas.")},
        {"não rateada igual aos itens", "10.00:48521", "10.00", false, std::nullopt},
        {"rateada com itens", "10.00:48522", "0", false, std::nullopt},
        {"rateada sem itens", "10.00:48522", "0", true, QStringLiteral("É necessário itens para se lançar despesas rateadas!")},
        {"documento de outra nota não conta", "", "0", false, std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int nf = nota();
        // nota() picks the number itself, so it is read back to tie the documents to this invoice.
        const int numero = ValorInteiro(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), nf));
        // a document of the same number under another company never counts
        ExecutarComando(QStringLiteral("insert into nfod (nfodnfnum, nfodnfserie, nfodnfparcod, nfodnfempparcod, nfodopnfcod, nfodvc) "
                                       "values (:0, '1', :1, :2, 48521, 77)"),
                        {numero, kClienteMan, kOutraEmpresaMan});
        // "10.00:48521" splits into the value 10.00 and the operation 48521. An empty list yields
        // no document, leaving only the other company's 77, which would spoil the equal case if it
        // were counted.
        for (const QString &d : QString::fromLatin1(c.despesas).split(u',', Qt::SkipEmptyParts))
            ExecutarComando(QStringLiteral("insert into nfod (nfodnfnum, nfodnfserie, nfodnfparcod, nfodnfempparcod, nfodopnfcod, nfodvc) "
                                           "values (:0, '1', :1, :2, :3, :4::numeric)"),
                            {numero, kClienteMan, kEmpresaMan, d.section(u':', 1, 1).toInt(), d.section(u':', 0, 0)});
        NotaManutencaoNF n = ManutencaoNFSaida::Carregar(nf);
        if (c.semItens) {
            // The totals are cleared with the items; otherwise 90 in the header against nothing in
            // the items would be refused first, for another reason.
            n.itens.clear();
            n.vl = n.vlPro = Decimal(0);
        } else {
            // Only the first item gets the expense, so the sum over the items is this value.
            n.itens.front().despNRat = Decimal::deTexto(QString::fromLatin1(c.despNRat));
        }
        EXPECT_EQ(ManutencaoNFSaida::ChecarGravacao(n, [](const QString &) { return true; }), c.resultado);
    }
}

// The window's search binds the company and lists every invoice of the pattern: of 250, the
// newest is reached with an empty pattern; another company's invoices are not listed.
TEST_F(ManutencaoNFSaidaTest, BuscaAlcancaANotaMaisNova)
{
    EmpresaAtual = kEmpresaMan;
    // The fixture leaves opnfnat unset on this operation, so it is given here, before the window
    // searches.
    ExecutarComando(QStringLiteral("update opnf set opnfnat = 'S' where opnfcod = :0"), kOpVendaMan);
    // Numbers 900001 to 900250 in series 7, inserted in one statement. They have no items or nfe
    // row, as they only have to be listed.
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfdtsai, "
                                   "nftipofrete, nfvl, nfvlpro, nfobs) select :0, :1, 900000 + g, '7', :2, 'FT', 'P', date '2026-12-01', "
                                   "date '2026-12-01', 'C', 0, 0, '' from generate_series(1, 250) g"),
                    {kEmpresaMan, kClienteMan, kOpVendaMan});
    const int outra = nota(kOutraEmpresaMan, 999999);
    // Created last and numbered just after the block, so it is the 251st invoice and would be
    // missing from a list cut short at 250.
    const int nova = nota(kEmpresaMan, 900251);
    auto *w = new TFormManNFSai;
    w->show();
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    int listadas = 0;
    bool outraListada = false;
    // Must be registered before the click, because the search dialog blocks the click until it
    // closes. The handler runs meanwhile and writes to the locals by reference. A failed ASSERT
    // inside leaves only the handler, not the test.
    r.responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        TDataSet &q = *f->QueryLoc;
        listadas = q.quantidadeRegistros();
        // localizar also moves the cursor, so the foreign invoice is looked up first and the
        // wanted one last; Return then picks the row the cursor is on.
        outraListada = q.localizar(QStringLiteral("nfcod"), outra);
        ASSERT_TRUE(q.localizar(QStringLiteral("nfcod"), nova));
        f->selecionarColuna(1);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        // If Return did not close the dialog, it is rejected here; otherwise the click below would
        // never come back.
        if (f->isVisible()) f->reject();
    });
    w->tbBuscar->click();
    EXPECT_EQ(r.naoEsperados(), 0);
    // At least 250 + 1. Not an exact count, since invoices from other tests of the same company
    // may be listed too.
    EXPECT_GE(listadas, 251);
    EXPECT_FALSE(outraListada);
    EXPECT_EQ(w->DBEdit3->text(), QStringLiteral("900251"));
    w->close();
}

} // namespace
