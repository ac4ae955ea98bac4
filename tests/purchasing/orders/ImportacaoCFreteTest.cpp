// A carrier's sheet of freight bills: the same three rows as .xlsx and as .csv (a CNPJ that
// lost its leading zeros, an alphanumeric CNPJ, a CPF) become three received bills of the
// company; an unknown receiver, a second import of the sheet and a file that is no sheet are
// refused with nothing written; the window's refusals and its import.
#include "framework/core/Excecao.h"
#include "purchasing/orders/frete/FrmCFreteXml.h"
#include "purchasing/orders/frete/ImportacaoCFrete.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/Gabarito.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Gives each test one company (9670), two carriers and three receivers. The tests count on the
// base class to leave no bills behind from another test: the refusal test expects none in cfrete
// and deletes nothing itself.
class ImportacaoCFreteTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The window test never names a company, yet it counts bills of 9670, so the session has
        // to hold the same code that the other tests pass to the constructor.
        EmpresaAtual = 9670;
        ParceiroUsuarioLogado = 9679;
        // Parents go in before the rows that name them: cities, partners, then company and
        // suppliers. Carrier 9671 shares the company's state and 9672 does not, which is what
        // separates CFOP 1352 from 2352. Receivers are stored with and without punctuation, while
        // the sheet has bare digits such as 52998224725 for 529.982.247-25, so the match can't be
        // on the raw text.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (96701, 'SAO PAULO TESTE', 'SP'), (96702, 'CURITIBA TESTE', 'PR') on conflict do nothing",
                 "insert into par (parcod, pardes, parfan, parmuncod, parcnpjcpf) values (9670, 'EMPRESA IMPORTA', 'EMP', 96701, ''), "
                 "(9671, 'TRANSPORTES PLANILHA', 'TP', 96701, ''), (9672, 'TRANSPORTES PARANA', 'TPR', 96702, ''), "
                 "(9673, 'CLIENTE ZEROS', '', 96701, '04.252.011/0001-10'), (9674, 'CLIENTE ALFA', '', 96701, '12ABC34501DE35'), "
                 "(9675, 'CLIENTE PESSOA', '', 96701, '529.982.247-25'), (9679, 'FUNCIONARIO', '', 96701, '') on conflict do nothing",
                 "insert into emp (empparcod) values (9670) on conflict do nothing",
                 "insert into tforn (tforcod, tfordes) values ('SE', 'SERVICOS') on conflict do nothing",
                 "insert into forn (forparcod, fortforcod) values (9671, 'SE'), (9672, 'SE') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    static QString Fixture(const char *nome) { return CaminhoGabarito(__FILE__, QString::fromLatin1(nome)); }
    // Counts only the test company's bills, so other rows in cfrete can't disturb the checks that
    // nothing was written.
    static int Bills() { return Contar(QStringLiteral("select count(*) from cfrete where cfrete_empparcod = 9670")); }
};

TEST_F(ImportacaoCFreteTest, PlanilhaECsvViramTresConhecimentos)
{
    for (const char *arquivo : {"conhecimentos_frete.xlsx", "conhecimentos_frete.csv"}) {
        // Without this delete the second format would be refused, because the first pass already
        // recorded the same numbers, series and supplier.
        ExecutarComando(QStringLiteral("delete from cfrete where cfrete_empparcod = 9670"));
        // The date picks the month of posting and is not itself the posting date: with 15/03 the
        // bills are expected on the 2nd, 10th and 11th.
        TImportacaoCFrete imp(9670, 9671, QDate(2026, 3, 15));
        QStringList perguntas;
        EXPECT_EQ(imp.Importar(Fixture(arquivo),
                               [&](const QString &p) {
                                   perguntas << p;
                                   return true;
                               }),
                  3)
            << arquivo;
        // Comparing the whole list proves that the question comes once per import, not once per
        // row.
        EXPECT_EQ(perguntas, QStringList{QStringLiteral("Tem certeza que deseja importar conhecimentos da data de 15/03/2026?")});
        const auto q = AbrirConsulta(QStringLiteral("select cfrete_conhecimento, cfrete_destinatario_cod, cfrete_frete, cfrete_dlan, cfrete_demi, cfrete_serie, "
                                                    "cfrete_modelo, cfrete_cfop, cfrete_tipo, cfrete_situacao, cfrete_comp_totalserv, cfrete_comp_bcicms, "
                                                    "cfrete_comp_vicms, cfrete_comp_isento from cfrete where cfrete_empparcod = 9670 order by cfrete_conhecimento"));
        // Must stop the test here, since the loop below indexes the expected rows by position and
        // a fourth bill would read past the array.
        ASSERT_EQ(q->quantidadeLinhas(), 3) << arquivo;
        // In the order of the query, by bill number. Bill 1001 was issued on 20/02 and moves to
        // 02/03; bill 1002, issued on 10/03, keeps its own day.
        const struct {
            int numero, destinatario;
            const char *frete;
            QDate lancamento;
        } esperados[] = {{1001, 9673, "1", QDate(2026, 3, 2)}, {1002, 9674, "0", QDate(2026, 3, 10)}, {1003, 9675, "2", QDate(2026, 3, 11)}};
        int i = 0;
        for (q->primeiro(); !q->eof(); q->proximo(), ++i) {
            EXPECT_EQ(q->inteiro(QStringLiteral("cfrete_conhecimento")), esperados[i].numero) << arquivo;
            EXPECT_EQ(q->inteiro(QStringLiteral("cfrete_destinatario_cod")), esperados[i].destinatario) << arquivo << i;
            EXPECT_EQ(q->texto(QStringLiteral("cfrete_frete")).trimmed(), QString::fromLatin1(esperados[i].frete)) << arquivo << i;
            // before the first business day of March (the 1st is a Sunday): that day
            EXPECT_EQ(q->data(QStringLiteral("cfrete_dlan")), esperados[i].lancamento) << arquivo << i;
            // Five columns compared as one text: series U, model 08, CFOP 1352, type E and
            // situation N.
            EXPECT_EQ(q->texto(QStringLiteral("cfrete_serie")) + q->texto(QStringLiteral("cfrete_modelo")) + q->texto(QStringLiteral("cfrete_cfop")) +
                          q->texto(QStringLiteral("cfrete_tipo")) + q->texto(QStringLiteral("cfrete_situacao")),
                      QStringLiteral("U081352EN"));
        }
        // The query adds base and tax, so one comparison covers both columns; a null in either
        // would make the whole sum null.
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select cfrete_comp_bcicms + cfrete_comp_vicms from cfrete where cfrete_conhecimento = 1001 "
                                                              "and cfrete_empparcod = 9670"))),
                  Decimal(1120));
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select cfrete_comp_isento from cfrete where cfrete_conhecimento = 1003 and cfrete_empparcod = 9670"))),
                  Decimal::deTexto(QStringLiteral("40.25")));
        // The issue date stays as it is in the sheet even though the posting date of this same
        // bill was moved to March.
        EXPECT_EQ(SelecionarValor(QStringLiteral("select cfrete_demi from cfrete where cfrete_conhecimento = 1001 and cfrete_empparcod = 9670")).toDate(),
                  QDate(2026, 2, 20));
        // the same sheet again: refused, nothing doubled
        try {
            imp.Importar(Fixture(arquivo), [](const QString &) { return true; });
            ADD_FAILURE() << arquivo << ": imported twice";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Linha 2: o conhecimento 1001, série U, deste fornecedor já está gravado."))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(Bills(), 3);
    }
    // a carrier of another state: CFOP 2352
    EXPECT_EQ(TImportacaoCFrete(9670, 9672, QDate(2026, 3, 15)).CFOP(), QStringLiteral("2352"));
}

TEST_F(ImportacaoCFreteTest, RecusasNomeiamLinhaEColunaENadaGravam)
{
    QTemporaryDir pasta;
    QFile original(Fixture("conhecimentos_frete.csv"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(original.readAll());
    const struct {
        const char *caso, *de, *para;
        QString mensagem;
    } casos[] = {
        {"destinatário desconhecido", "52998224725", "11144477735", QStringLiteral("Linha 4, coluna I: nenhum parceiro cadastrado com o CNPJ/CPF 111.444.777-35.")},
        {"CNPJ desconhecido na linha 3", "12ABC34501DE35", "11222333000181",
         QStringLiteral("Linha 3, coluna I: nenhum parceiro cadastrado com o CNPJ/CPF 11.222.333/0001-81.")},
        {"CPF inválido", "52998224725", "52998224700", QStringLiteral("Linha 4, coluna I: o CNPJ/CPF do destinatário \"52998224700\" não é válido.")},
        {"data", "10/03/2026", "10/13/2026", QStringLiteral("Linha 3, coluna E: a emissão \"10/13/2026\" não é uma data.")},
        {"número", ";1002;", ";10A2;", QStringLiteral("Linha 3, coluna D: o número do conhecimento \"10A2\" não é um número inteiro.")},
        {"valor", "80,00;;80,00", "oitenta;;80,00", QStringLiteral("Linha 3, coluna T: o valor \"oitenta\" não é um número.")},
        {"número repetido", ";1003;", ";1001;", QStringLiteral("Linhas 2 e 4: o conhecimento 1001 aparece duas vezes na planilha.")},
    };
    for (const auto &k : casos) {
        const QString arquivo = pasta.path() + QStringLiteral("/planilha.csv");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Works on a copy because replace changes the string in place; each case must start again
        // from the good sheet.
        f.write(QString(texto).replace(QString::fromLatin1(k.de), QString::fromLatin1(k.para)).toUtf8());
        // Closing flushes the buffered bytes, so the importer finds the complete file when it
        // opens it.
        f.close();
        bool perguntou = false;
        try {
            // The lambda records the call and answers yes in one expression. The flag must stay
            // false: all rows are checked before the user is asked anything.
            TImportacaoCFrete(9670, 9671, QDate(2026, 3, 15)).Importar(arquivo, [&](const QString &) { return perguntou = true; });
            ADD_FAILURE() << k.caso;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), k.mensagem) << k.caso;
        }
        EXPECT_FALSE(perguntou) << k.caso;
        EXPECT_EQ(Bills(), 0) << k.caso;
    }
    // a file that is no spreadsheet, and one called .xlsx that is no workbook
    for (const auto &[nome, conteudo] : {std::pair{"foto.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12)}, std::pair{"falsa.xlsx", QByteArray("nada")}}) {
        // The bytes of foto.png are built with an explicit length because they contain zeros, at
        // which a plain C string would end.
        const QString arquivo = pasta.path() + QLatin1Char('/') + QString::fromLatin1(nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        try {
            TImportacaoCFrete(9670, 9671, QDate(2026, 3, 15)).Importar(arquivo, [](const QString &) { return true; });
            ADD_FAILURE() << nome;
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não é uma planilha que o sistema leia"))) << e.mensagem().toStdString();
        }
    }
    // "no" to the question writes nothing
    EXPECT_EQ(TImportacaoCFrete(9670, 9671, QDate(2026, 3, 15)).Importar(Fixture("conhecimentos_frete.xlsx"), [](const QString &) { return false; }), 0);
    // The sheet is valid and imports three bills elsewhere, so the zero here comes from the answer
    // alone; declining returns 0 and does not throw.
    EXPECT_EQ(Bills(), 0);
}

TEST_F(ImportacaoCFreteTest, JanelaRecusaSemFornecedorEImporta)
{
    // The responder is one shared instance, so leftovers from an earlier test would spoil the
    // counts at the end.
    RespondedorDialogos::instancia().limpar();
    UsuarioLogado = QStringLiteral("importa96");
    // The rights are stored under the same key that the window receives below; the two texts must
    // stay equal.
    DarDireitos(UsuarioLogado, QStringLiteral("frmcfretexml"), true, false, false);
    auto *w = new TFrmCFreteXml;
    w->definirChaveMenu(QStringLiteral("frmcfretexml"));
    auto &r = RespondedorDialogos::instancia();
    // Answers are queued before the call, because the dialog opens and waits inside Importar.
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(w->Importar(), 0);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione um Fornecedor.")));
    // With the supplier filled in, the next refusal is about the file, which fixes the order of
    // the window's checks.
    w->EditFornecedor->setText(QStringLiteral("9671"));
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(w->Importar(), 0);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione o arquivo a ser importado.")));
    w->EditArquivo->setText(Fixture("conhecimentos_frete.xlsx"));
    w->DataLancamento->setDate(QDate(2026, 3, 15));
    // Two dialogs follow in this order: the question about the date takes Sim, then the success
    // message takes OK.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(w->Importar(), 3);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Importação realizada com sucesso")));
    // Nothing in the test types a series; the window itself shows the fixed U that the imported
    // bills carry.
    EXPECT_EQ(w->EditSerie->text(), QStringLiteral("U"));
    EXPECT_TRUE(w->EditSerie->isReadOnly());
    EXPECT_EQ(Bills(), 3);
    // The window has no parent, so the test deletes it. Doing so before the last two checks lets
    // them also count a dialog raised while it closes.
    delete w;
    EXPECT_EQ(r.naoEsperados(), 0);
    // No answer left over means that every expected dialog really appeared.
    EXPECT_EQ(r.pendentes(), 0);
}

} // namespace
