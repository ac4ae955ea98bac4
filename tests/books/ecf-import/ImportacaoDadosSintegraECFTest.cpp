// The month-by-month import of the fiscal printers' Sintegra records: a month printed on the
// simulated printer read back through its report, the refusals, a report broken halfway and
// two workstations importing one printer at once; the window's grid and results.
#include "finance/titles/model/ConexaoServico.h"
#include "books/ecf-import/FormImportaECF.h"
#include "books/ecf-import/ImportacaoDadosSintegraECF.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/ImportacaoECF.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QtConcurrent/QtConcurrent>

namespace {

// Amounts are written as text so that a value such as 5.50 never passes through binary floating
// point.
Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// The simulated printer; its report can be broken on one line.
class TImpressoraTeste : public TImpressoraFiscalSimulada {
public:
    using TImpressoraFiscalSimulada::TImpressoraFiscalSimulada;
    int linhaQuebrada = 0;   // 1-based; 0: none
    // Lets the base class write the real report and then spoils one line of the file in place, so
    // the importer meets a report that is well formed up to that point.
    int RelatorioSintegraMFD(int mascara, const QString &arquivo, const QString &mes, const QString &ano, const QString &a, const QString &b,
                             const QString &c, const QString &d, const QString &e, const QString &f, const QString &g, const QString &h,
                             const QString &i, const QString &j) override
    {
        const int r = TImpressoraFiscalSimulada::RelatorioSintegraMFD(mascara, arquivo, mes, ano, a, b, c, d, e, f, g, h, i, j);
        // A failed report, or no line chosen, leaves the file as the base class wrote it.
        if (r != 1 || linhaQuebrada == 0) return r;
        QFile arq(arquivo);
        arq.open(QIODevice::ReadOnly);
        QStringList linhas = QString::fromLatin1(arq.readAll()).split(QStringLiteral("\r\n"));
        arq.close();
        // Columns 4 to 11 hold the date, so 60M20240205 becomes 60M2024XX31. The record type and
        // the line length stay the same, which leaves the date as the only fault. A report with
        // fewer lines than linhaQuebrada is written back unchanged.
        if (linhas.size() >= linhaQuebrada) linhas[linhaQuebrada - 1] = linhas[linhaQuebrada - 1].left(3) + QStringLiteral("2024XX31") +
                                                                        linhas[linhaQuebrada - 1].mid(11);
        // Truncated and rewritten in Latin-1, one byte per character, so the fixed columns of the
        // other lines do not move.
        arq.open(QIODevice::WriteOnly | QIODevice::Truncate);
        arq.write(linhas.join(QStringLiteral("\r\n")).toLatin1());
        return r;
    }
};

// Gives the tests a company 501 with two registered printers, one of them the simulated printer
// with two closed days in February 2024. Months are imported through importar() or straight from a
// file with GravarArquivoSintegra, and the results are read back from the sint60 and sint75
// tables.
class ImportacaoDadosSintegraECFTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is one instance shared by the tests, so answers left by an earlier one are
        // dropped here and again in TearDown.
        RespondedorDialogos::instancia().limpar();
        ASSERT_TRUE(m_pasta.isValid());
        // City, person and company go in that order because each row names a code of the one
        // before. Rows already there are kept.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP') on conflict do nothing",
                 "insert into par (parcod, pardes, parrua, par_end_numero, parbai, parcep, parmuncod, pardddfone, parfone) values "
                 "(501, 'DISTRIBUIDORA TESTE LTDA', 'RUA DAS FLORES', '120', 'CENTRO', '01001-000', 1, '11', '3333-4444'), "
                 "(502, 'OUTRA EMPRESA', 'RUA B', '', 'BAIRRO', '', 1, '', '') on conflict do nothing",
                 "insert into emp (empparcod, empcontdes) values (501, 'MARIA'), (502, '') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
        m_ecf = std::make_unique<TImpressoraTeste>(m_pasta.filePath(QStringLiteral("ecf")));
        // NumeroSerie fills a buffer passed by reference, hence the 15 blanks. The serial is
        // trimmed because it is compared with the ecf table and the result messages without
        // padding.
        QString serie(15, u' ');
        ASSERT_EQ(m_ecf->NumeroSerie(serie), 1);
        m_serie = serie.trimmed();
        // BE0000OUTRA belongs to the company but is not the connected printer; BE0000DE502 belongs
        // to another company. The refusal tests depend on both.
        ExecutarComando(QStringLiteral("insert into ecf (ecfempparcod, ecfserie) values (501, :0), (501, 'BE0000OUTRA'), (502, 'BE0000DE502')"),
                        m_serie);
        // These session values are globals. TearDown puts them back so that they do not leak into
        // other tests.
        EmpresaAtual = 501;
        UsuarioLogado = QStringLiteral("zorvane");
        // February 2024: a sale at 17%, one exempt, one under ST, one not taxed, one cancelled coupon
        venderDia(QDate(2024, 2, 5));
        venderDia(QDate(2024, 2, 6));
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado.clear();
        EmpresaAtual = 0;
    }
    // Plays one whole fiscal day: a paid coupon with four items, a cancelled coupon, then the Z
    // reduction. Tests call it again to add later months, in date order.
    void venderDia(const QDate &dia)
    {
        m_agora = QDateTime(dia, QTime(10, 0));
        // The clock reads m_agora when it is called, so setting the member is enough to move the
        // printer to another day. It is set before the first coupon because the records carry the
        // printer's date.
        m_ecf->DefinirRelogio([this] { return m_agora; });
        struct Item {
            const char *codigo, *aliquota, *valor;
        };
        // One item per tax code, so a day yields a 60A row for each of them. The coupon adds up to
        // 10.00 + 5.50 + 1.25 + 2.00 = 18.75.
        const std::vector<Item> itens = {{"501", "01", "10.00"}, {"502", "II", "5.50"}, {"503", "FF", "1.25"}, {"504", "NN", "2.00"}};
        ASSERT_EQ(m_ecf->AbreCupom(QString()), 1);
        Decimal total;
        for (const Item &i : itens) {
            ASSERT_EQ(m_ecf->VendeItem(QString::fromLatin1(i.codigo), QStringLiteral("PRODUTO ") + QString::fromLatin1(i.codigo),
                                       QString::fromLatin1(i.aliquota), QStringLiteral("UN"), D("1"), D(i.valor), Decimal()),
                      1);
            total += D(i.valor);
        }
        ASSERT_EQ(m_ecf->IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()), 1);
        // Paying exactly the accumulated total leaves nothing owing when the coupon is closed in
        // the next step.
        ASSERT_EQ(m_ecf->EfetuaFormaPagamento(QStringLiteral("Dinheiro"), total), 1);
        ASSERT_EQ(m_ecf->TerminaFechamentoCupom(QString()), 1);
        // This coupon is cancelled while still open. It is the source of the CANC rows the
        // February test counts.
        ASSERT_EQ(m_ecf->AbreCupom(QString()), 1);
        ASSERT_EQ(m_ecf->VendeItem(QStringLiteral("501"), QStringLiteral("PRODUTO 501"), QStringLiteral("01"), QStringLiteral("UN"), D("1"), D("10.00"),
                                   Decimal()),
                  1);
        ASSERT_EQ(m_ecf->CancelaCupom(), 1);
        // The Z reduction closes the day. A month without one has nothing to report, and two of
        // them give the two sint60m rows expected for February.
        ASSERT_EQ(m_ecf->ReducaoZ(QString(), QString()), 1);
    }
    // Runs the import for company 501 on the simulated printer. An empty serial means that
    // printer's own. The result is one text: T or F, a semicolon, then the message for the user.
    QString importar(const QDate &data, const QString &serie = QString())
    {
        return ImportarDadosSintegraECF(serie.isEmpty() ? m_serie : serie, data, *m_ecf, TConexaoServico(), 501);
    }
    static int contar(const QString &sql, const QVariant &v = QVariant()) { return ValorInteiro(SelecionarValor(sql, v)); }
    // Adds up the rows of the six tables an import fills, so one number shows whether a refused or
    // failed run left anything behind.
    int linhasImportadas()
    {
        int n = 0;
        for (const char *t : {"sint60m", "sint60a", "sint60d", "sint60i", "sint60r", "sint75"})
            n += contar(QStringLiteral("select count(*) from ") + QString::fromLatin1(t));
        return n;
    }

    QTemporaryDir m_pasta;
    std::unique_ptr<TImpressoraTeste> m_ecf;
    QString m_serie;
    QDateTime m_agora;
};

TEST_F(ImportacaoDadosSintegraECFTest, FevereiroInteiroSobUmArquivo)
{
    EXPECT_EQ(importar(QDate(2024, 2, 1)), QStringLiteral("T;ECF = ") + m_serie + QStringLiteral(" - Importado Corretamente"));
    for (const char *t : {"sint60m", "sint60a", "sint60d", "sint60i", "sint60r", "sint75"}) {
        SCOPED_TRACE(t);
        const QString tabela = QString::fromLatin1(t);
        EXPECT_GT(contar(QStringLiteral("select count(*) from ") + tabela), 0);
        // Rows of one run share a file id. The union further down checks that the id is also the
        // same from one table to another, which the count per table alone would not show.
        EXPECT_EQ(contar(QStringLiteral("select count(distinct ") + tabela + QStringLiteral("_arqid) from ") + tabela), 1);
    }
    EXPECT_EQ(contar(QStringLiteral("select count(distinct a) from (select sint60m_arqid a from sint60m union all select sint75_arqid from sint75 "
                                    "union all select sint60i_arqid from sint60i) x")),
              1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from sint60m")), 2);
    // the codes as the report wrote them
    EXPECT_EQ(contar(QStringLiteral("select count(*) from sint60a where sint60a_staliqcod in ('F   ', 'I   ', 'N   ', 'CANC')")), 8);
    // One item was sold in the cancelled coupon of each day, hence two rows, both marked as
    // excluded.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from sint60i where sint60i_staliqcod = 'CANC' and sint60i_excluido = 'S'")), 2);
    EXPECT_TRUE(QFile::exists(ArquivoRelatorioSintegraECF()));
}

TEST_F(ImportacaoDadosSintegraECFTest, RecusasEMensagens)
{
    // The current month is taken from the database server, the same source the window test uses,
    // and not from the clock of the machine running the test.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    struct Caso {
        const char *oque;
        QDate data;
        QString serie;
        QString esperado;
    };
    // Makes February the last imported month, the state the first two cases rely on.
    ASSERT_EQ(importar(QDate(2024, 2, 1)).left(2), QStringLiteral("T;"));
    const int antes = linhasImportadas();
    // January was never imported, yet it is refused because a later month already was. An already
    // imported month still starts with T, while an unknown printer and an unfinished month start
    // with F.
    const Caso casos[] = {
        {"de novo", QDate(2024, 2, 1), m_serie, QStringLiteral("T;ECF = ") + m_serie + QStringLiteral(" - Movimento Já importado!")},
        {"um mês antes do último", QDate(2024, 1, 1), m_serie, QStringLiteral("T;ECF = ") + m_serie + QStringLiteral(" - Movimento Já importado!")},
        {"outra impressora", QDate(2024, 2, 1), QStringLiteral("BE0000OUTRA"), QStringLiteral("F;ECF = BE0000OUTRA - Não instalado nesta máquina!")},
        {"o mês corrente", hoje, m_serie, QStringLiteral("F;A importação ocorre somente para mês finalizado!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        EXPECT_EQ(importar(c.data, c.serie), c.esperado);
        // A refusal must neither add nor remove rows, so the total is compared after each case.
        EXPECT_EQ(linhasImportadas(), antes);
    }
}

TEST_F(ImportacaoDadosSintegraECFTest, SemImportacaoAnteriorSoOMesEscolhido)
{
    // SetUp left sales in February, so there is an earlier month that could be picked up by
    // mistake when March is the first one imported.
    venderDia(QDate(2024, 3, 4));
    EXPECT_EQ(importar(QDate(2024, 3, 1)).left(2), QStringLiteral("T;"));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from sint60m where sint60m_dtemi < '2024-03-01'")), 0);
    // two months missing after it: both are imported, the result names the last
    venderDia(QDate(2024, 4, 2));
    venderDia(QDate(2024, 5, 2));
    // With March as the last import, asking for May also brings April. Each month gets its own
    // file id, so March, April and May make three.
    EXPECT_EQ(importar(QDate(2024, 5, 1)), QStringLiteral("T;ECF = ") + m_serie + QStringLiteral(" - Importado Corretamente"));
    EXPECT_EQ(contar(QStringLiteral("select count(distinct sint60m_arqid) from sint60m")), 3);
}

TEST_F(ImportacaoDadosSintegraECFTest, MesSemMovimentoImportadoSemLinhas)
{
    // no Z in January: the printer's report is empty, imported correctly with nothing stored
    EXPECT_EQ(importar(QDate(2024, 1, 1)), QStringLiteral("T;ECF = ") + m_serie + QStringLiteral(" - Importado Corretamente"));
    EXPECT_EQ(linhasImportadas(), 0);
}

TEST_F(ImportacaoDadosSintegraECFTest, RelatorioQuebradoNaoGuardaNadaEDepoisImporta)
{
    // Eleven good lines come before the broken one. Finding no rows afterwards shows that the work
    // already done on them was undone as well.
    m_ecf->linhaQuebrada = 12;
    EXPECT_EQ(importar(QDate(2024, 2, 1)), QStringLiteral("F;ECF = ") + m_serie + QStringLiteral(" - Problema na Importação do arquivo!"));
    EXPECT_EQ(linhasImportadas(), 0);
    m_ecf->linhaQuebrada = 0;
    // The failed run must not count as an import of the month, or this second attempt would be
    // answered as already imported.
    EXPECT_EQ(importar(QDate(2024, 2, 1)), QStringLiteral("T;ECF = ") + m_serie + QStringLiteral(" - Importado Corretamente"));
    EXPECT_GT(linhasImportadas(), 12);
}

TEST_F(ImportacaoDadosSintegraECFTest, DuasEstacoesAoMesmoTempo)
{
    const QString arquivo = m_pasta.filePath(QStringLiteral("fev.txt"));
    // The report is printed once, before the threads start, so both stations load the same file
    // and compete only in the database.
    ASSERT_EQ(m_ecf->RelatorioSintegraMFD(63, arquivo, QStringLiteral("2"), QStringLiteral("2024"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}), 1);
    const QString conexao = BancoTeste::parametrosConexao(BancoTeste::nomeBanco());
    const QString serie = m_serie;
    // One workstation: its own connection under its own name, opened inside the thread. The
    // captures are copies, so the two runs share no object of the test.
    auto estacao = [conexao, arquivo, serie](int n) -> QString {
        TBancoDados b(QStringLiteral("estacaoecf%1").arg(n));
        b.definirParametrosConexao(conexao);
        b.conectar();
        const TConexaoServico c(&b);
        // The guard names the company, the printer and the first day of the month; with it the
        // load can refuse a month that is already stored.
        const TGuardaImportacaoSintegra guarda{501, serie, QDate(2024, 2, 1)};
        // The refusal is turned into text inside the thread, so both futures deliver a string that
        // can be compared.
        try {
            return QString::number(GravarArquivoSintegra(c, arquivo, 0, &guarda));
        } catch (const ErroMovimentoJaImportadoECF &e) {
            return e.mensagem();
        }
    };
    auto f1 = QtConcurrent::run(estacao, 1);
    auto f2 = QtConcurrent::run(estacao, 2);
    // result() waits for each station, so the tables are read only after both have finished.
    const QStringList r{f1.result(), f2.result()};
    // Either station may win, so the check asks for exactly one refusal and not for a particular
    // one. The two rows counted below are the winner's two days, stored once.
    EXPECT_EQ(r.filter(QStringLiteral("Movimento Já importado!")).size(), 1) << r.join(u'|').toStdString();
    EXPECT_EQ(contar(QStringLiteral("select count(distinct sint60m_arqid) from sint60m")), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from sint60m")), 2);
}

// A report line as the printer writes it, read into the tables: codes kept, the ICMS of a 60D
// left at 0 computed from base and rate and cut to cents.
TEST_F(ImportacaoDadosSintegraECFTest, LinhasDoRelatorioComoAsTabelasGuardam)
{
    // The serial occupies 20 columns in these lines. Without the padding every later field would
    // be read from the wrong position.
    const QString serie = QStringLiteral("BE0000OUTRA").leftJustified(20);
    const QString arquivo = m_pasta.filePath(QStringLiteral("linhas.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Base 33.33 at 17.00% is 5.6661. Cutting gives 5.66 where rounding would give 5.67, so these
    // numbers tell the two apart.
    QStringList linhas{
        QStringLiteral("60M20240210") + serie + QStringLiteral("0012D000001000002000001001") + QStringLiteral("0000000000010000") +
            QStringLiteral("0000000000020000") + QString(37, u' '),
        QStringLiteral("60D20240210") + serie + QStringLiteral("501           ") + QStringLiteral("0000000001000") + QStringLiteral("0000000000003333") +
            QStringLiteral("0000000000003333") + QStringLiteral("1700") + QStringLiteral("0000000000000") + QString(19, u' ')};
    for (const char *st : {"F   ", "I   ", "N   ", "CANC"})
        linhas << QStringLiteral("60A20240210") + serie + QString::fromLatin1(st) + QStringLiteral("000000000100") + QString(79, u' ');
    f.write(linhas.join(QStringLiteral("\r\n")).toLatin1());
    f.close();
    // No printer takes part here: the file is loaded directly, under a serial that SetUp
    // registered for company 501.
    const TGuardaImportacaoSintegra guarda{501, QStringLiteral("BE0000OUTRA"), QDate(2024, 2, 1)};
    ASSERT_GT(GravarArquivoSintegra(TConexaoServico(), arquivo, 0, &guarda), 0);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sint60d_vicms from sint60d"))).paraTexto(2), QStringLiteral("5.66"));
    // Ordering by id returns the codes in the order of the file, and the separator makes the
    // trailing blanks visible.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(sint60a_staliqcod, '|' order by sint60a_id) from sint60a"))),
              QStringLiteral("F   |I   |N   |CANC"));
    // another company's printer is refused
    const TGuardaImportacaoSintegra outra{501, QStringLiteral("BE0000DE502"), QDate(2024, 2, 1)};
    // The guard pairs company 501 with a printer registered for 502. The load throws, and the
    // single 60M row of the first load is still the only one.
    EXPECT_THROW(GravarArquivoSintegra(TConexaoServico(), arquivo, 0, &outra), Excecao);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from sint60m")), 1);
}

TEST_F(ImportacaoDadosSintegraECFTest, DadosDaEmpresaAjustados)
{
    ExecutarComando(QStringLiteral("update par set pardes = 'DISTRIBUIDORA DE ALIMENTOS DO VALE DO RIBEIRA LTDA', par_end_numero = 'S/N' "
                                   "where parcod = 501"));
    const QStringList d = DadosEmpresaRelatorioECF(TConexaoServico(), 501);
    // Stops here on a wrong size, since the lines below index the list directly.
    ASSERT_EQ(d.size(), 10);
    // The long name comes back cut to 34 characters with no trailing blank. A house number that is
    // not numeric becomes 0, 01001-000 loses its hyphen and leading zero, and the area code is
    // joined to the digits of the phone.
    EXPECT_EQ(d[0], QStringLiteral("DISTRIBUIDORA DE ALIMENTOS DO VALE"));
    EXPECT_EQ(d[2], QStringLiteral("0"));
    EXPECT_EQ(d[6], QStringLiteral("1001000"));
    EXPECT_EQ(d[7], QStringLiteral("1133334444"));
    EXPECT_EQ(d[9], QStringLiteral("MARIA"));
}

TEST_F(ImportacaoDadosSintegraECFTest, JanelaMarcaImportaEMostraOsResultados)
{
    auto *f = new TFormImportaECF;
    // The window works on the fixture's printer, which m_ecf keeps owning, so the window must be
    // done with it before the fixture goes away.
    f->definirImpressora(m_ecf.get());
    f->show();
    // the month before the server's month; only the company's printers
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    // The combo counts from 0, hence the + 1. Going back from the first of the month also crosses
    // the year: in January the expected month is 12.
    EXPECT_EQ(f->ComboMes->currentIndex() + 1, QDate(hoje.year(), hoje.month(), 1).addMonths(-1).month());
    // Both printers of company 501 are listed; the one of 502 is not.
    ASSERT_EQ(f->QECF->rowCount(), 2);
    // An unticked row holds one blank, not an empty text.
    EXPECT_EQ(f->QECF->item(0, TFormImportaECF::ColunaChk)->text(), QStringLiteral(" "));
    // the title ticks every row and again unticks them; a double click and the space bar tick one
    f->AlternarTitulo();
    EXPECT_EQ(f->QECF->item(1, TFormImportaECF::ColunaChk)->text(), QStringLiteral("X"));
    f->AlternarTitulo();
    EXPECT_EQ(f->QECF->item(1, TFormImportaECF::ColunaChk)->text(), QStringLiteral(" "));
    f->DBGrid1->setFocus();
    // The space bar acts on the current row, so row 0 is made current first. Row 1 is ticked next
    // by the method, which leaves both printers marked for the import.
    f->DBGrid1->setCurrentIndex(f->QECF->index(0, 1));
    QTest::keyClick(f->DBGrid1, Qt::Key_Space);
    f->AlternarLinha(1);
    EXPECT_EQ(f->QECF->item(0, TFormImportaECF::ColunaChk)->text(), QStringLiteral("X"));
    f->ComboMes->setCurrentIndex(1);
    f->EditAno->setText(QStringLiteral("2024"));
    // Queued before the click because the result dialog opens while the click is being handled.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->tbNovo->click();
    const QString texto = RespondedorDialogos::instancia().ultimoTexto();
    // One dialog carries the results of both printers: the refusal of the one that is not
    // connected does not keep the other from being imported.
    EXPECT_TRUE(texto.contains(QStringLiteral("ECF = BE0000OUTRA - Não instalado nesta máquina!"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ECF = ") + m_serie + QStringLiteral(" - Importado Corretamente"))) << texto.toStdString();
    // the serial search
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *e = d->findChild<QLineEdit *>();
        // The beginning of the serial in lower case is enough to find BE0000OUTRA.
        if (e) e->setText(QStringLiteral("be0000o"));
        QTest::keyClick(d, Qt::Key_Return);
    });
    f->BuscarSerie();
    // The order of the rows is not assumed: the expected row is worked out from the serial shown
    // in row 0.
    EXPECT_EQ(f->DBGrid1->currentIndex().row(), f->QECF->item(0, 1)->text() == QStringLiteral("BE0000OUTRA") ? 0 : 1);
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        if (auto *e = d->findChild<QLineEdit *>()) e->setText(QStringLiteral("ZZZ"));
        QTest::keyClick(d, Qt::Key_Return);
    });
    // Two dialogs come up in this search, so two answers are queued in that order: the serial that
    // matches nothing, then OK for the message.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->BuscarSerie();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("ECF não encontrado.")));
    f->close();
}

} // namespace
