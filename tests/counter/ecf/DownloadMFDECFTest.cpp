// "Download MFD" of the fiscal-printer utility and the roads that differ by printer model:
// the memory of a period or of a range of COO, and its text form, written whole into the work
// folder; a refused range or a failed download leaves the older files as they were; the
// Daruma road goes through the driver's memory files, the Bematech one through the library.
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/devices/RegistroComandosECF.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/DownloadMFDECF.h"
#include "counter/ecf/FormECFUtil.h"
#include "counter/ecf/ImportacaoECF.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/DireitosTeste.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>

namespace {

// Checks the download of the printer's memory, the monthly import file and the utility window on a
// simulated printer. In the fixture tests the calls pass through a command register wrapped around
// the simulator, so its text log tells which road a model took; the window test reads the same
// kind of evidence from erro.txt. The files produced are read back and compared by coupon number,
// layout mark or full text. The fixture's nine documents are issued before the register exists,
// and the expected lists depend on their numbering. Dialog replies sit in one shared instance, so
// they are queued before each call that needs them.
QString LerArquivoECF(const QString &arquivo)
{
    QFile f(arquivo);
    // A file that is missing and one that is empty both give an empty text, so a log that was
    // never created reads as "no commands".
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// WriteOnly truncates, so earlier content is replaced, and empty content still creates the file,
// which is enough for the "desligada" marker. A failed ASSERT leaves only this helper, not the
// test that called it.
void EscreverArquivoECF(const QString &arquivo, const QByteArray &conteudo)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// The COOs a memory file holds, in order.
QList<int> COOsDoArquivoMFD(const QString &arquivo)
{
    QList<int> r;
    const QStringList linhas = LerArquivoECF(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Starts at 1 because the first line is the "MFD|" header, not a document.
    for (int i = 1; i < linhas.size(); ++i) {
        const int p = linhas[i].indexOf(QStringLiteral("\"coo\":"));
        // The key with its quotes and colon is 6 characters long, so p + 6 is where the number
        // starts; from "coo":4, the text up to the comma is 4. Lines without the key are skipped.
        if (p >= 0) r << linhas[i].mid(p + 6).section(QLatin1Char(','), 0, 0).toInt();
    }
    return r;
}

// Three days of March 2026, each with two coupons and its Z: COO 1, 2, 3 (Z) on the 2nd, 4, 5,
// 6 on the 3rd, 7, 8, 9 on the 4th.
class DownloadMFDECFTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RespondedorDialogos::instancia().limpar();
        trabalho = pasta.filePath(QStringLiteral("trabalho"));
        QDir().mkpath(trabalho);
        ecf = std::make_unique<TImpressoraFiscalSimulada>(pasta.filePath(QStringLiteral("ecf")));
        for (int dia = 2; dia <= 4; ++dia) {
            // Set before the day's coupons, since the documents are dated by this clock and the
            // period cases select by date.
            agora = QDateTime(QDate(2026, 3, dia), QTime(10, 0));
            // The lambda reads the member agora at each call rather than a copy, so changing agora
            // moves the printer's clock.
            ecf->DefinirRelogio([this] { return agora; });
            for (int c = 0; c < 2; ++c) {
                ASSERT_EQ(ecf->AbreCupom(QString()), 1);
                ASSERT_EQ(ecf->VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("01"), QStringLiteral("UN"), Decimal(1), Decimal(10),
                                         Decimal()),
                          1);
                ASSERT_EQ(ecf->IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()), 1);
                ASSERT_EQ(ecf->EfetuaFormaPagamento(QStringLiteral("Dinheiro"), Decimal(10)), 1);
                ASSERT_EQ(ecf->TerminaFechamentoCupom(QString()), 1);
            }
            // The Z takes a number of its own, so each day uses three: day 3 sells 4 and 5 and
            // closes with 6, and day 4 starts at 7.
            ASSERT_EQ(ecf->ReducaoZ(QString(), QString()), 1);
        }
        // Created after the documents, so the log holds none of the set-up's calls and a test can
        // expect it to be empty.
        registro = std::make_unique<TRegistroComandosECF>(*ecf, pasta.filePath(QStringLiteral("comandos.txt")));
    }
    void TearDown() override { RespondedorDialogos::instancia().limpar(); }
    QString comandos() const { return LerArquivoECF(registro->arquivo()); }
    static TFaixaMFD Periodo(int dia1, int dia2)
    {
        // The type is left at its default, which the download treats as a range of dates; only COO
        // below sets it.
        TFaixaMFD f;
        f.inicio = QDate(2026, 3, dia1);
        f.fim = QDate(2026, 3, dia2);
        return f;
    }
    static TFaixaMFD COO(const char *a, const char *b)
    {
        // The numbers are kept as the text typed, which lets cases such as " 4 " or "5a" reach the
        // validation unchanged.
        TFaixaMFD f;
        f.tipo = TFaixaMFD::COO;
        f.cooInicial = QString::fromLatin1(a);
        f.cooFinal = QString::fromLatin1(b);
        return f;
    }
    // Members are destroyed in reverse order: the register goes before the printer it refers to,
    // and the printer before the clock value and the folder it uses.
    QTemporaryDir pasta;
    QString trabalho;
    QDateTime agora;
    std::unique_ptr<TImpressoraFiscalSimulada> ecf;
    std::unique_ptr<TRegistroComandosECF> registro;
};

TEST_F(DownloadMFDECFTest, DownloadDaFaixaNaPastaDeTrabalho)
{
    struct Caso {
        const char *nome;
        TModeloECF modelo;
        TFaixaMFD faixa;
        QList<int> coos;
        const char *comando;   // the call that read the memory
    };
    // Both ends of a range belong to it: COO 2 to 4 gives 2, 3 and 4, crossing from one day to the
    // next, and 8 to 8 gives one document. Spaces around a number are accepted. A period without
    // documents is still a success, with an empty list.
    for (const Caso &c : {Caso{"Bematech, um dia", TModeloECF::Bematech, Periodo(3, 3), {4, 5, 6}, "DownloadMFD("},
                          Caso{"Bematech, COO 2 a 4", TModeloECF::Bematech, COO("2", " 4 "), {2, 3, 4}, "DownloadMFD("},
                          Caso{"Daruma, dois dias", TModeloECF::Daruma, Periodo(3, 4), {4, 5, 6, 7, 8, 9}, "ArquivoMFD("},
                          Caso{"Daruma, COO 8 a 8", TModeloECF::Daruma, COO("8", "8"), {8}, "ArquivoMFD("},
                          Caso{"período sem documentos", TModeloECF::Bematech, Periodo(10, 12), {}, "DownloadMFD("}}) {
        SCOPED_TRACE(c.nome);
        // The log is dropped for each case, otherwise the calls of an earlier model would satisfy
        // the check on this one.
        QFile::remove(registro->arquivo());
        // Configured on the simulator itself and not through the register, so this call does not
        // appear in the log.
        ASSERT_EQ(ecf->Configurar({c.modelo, QStringLiteral("COM3"), 9600}), 1);
        const TResultadoDownloadMFD r = BaixarMFDUtilitario(*registro, c.modelo, c.faixa, trabalho);
        EXPECT_TRUE(r.baixado);
        EXPECT_TRUE(r.formatado);
        // ASSERT and not EXPECT, because the lines at index 0 and 2 are read next and would be out
        // of range in a shorter list.
        ASSERT_GE(r.linhas.size(), 3);
        EXPECT_EQ(r.linhas[0], QStringLiteral("1 MFD gerado com sucesso"));
        EXPECT_EQ(r.linhas[2], QStringLiteral("1 MFD Formatado com sucesso"));
        const QString mfd = QDir(trabalho).filePath(QStringLiteral("DOWNLOAD.MFD")), texto = QDir(trabalho).filePath(QStringLiteral("SAIDA.TXT"));
        EXPECT_EQ(COOsDoArquivoMFD(mfd), c.coos);
        EXPECT_TRUE(LerArquivoECF(mfd).startsWith(QStringLiteral("MFD|")));
        EXPECT_TRUE(LerArquivoECF(mfd).section(QStringLiteral("\r\n"), 0, 0).contains(MarcaModeloECF(c.modelo)));
        const QString saida = LerArquivoECF(texto);
        // Goes through all nine numbers so that it also catches documents outside the range. The
        // text form pads to six digits: 4 is searched as "COO:000004" and must be there exactly
        // when the list has 4.
        for (int coo = 1; coo <= 9; ++coo)
            EXPECT_EQ(saida.contains(QStringLiteral("COO:%1").arg(coo, 6, 10, QLatin1Char('0'))), c.coos.contains(coo)) << coo;
        EXPECT_TRUE(comandos().contains(QString::fromLatin1(c.comando))) << comandos().toStdString();
        EXPECT_TRUE(comandos().contains(QStringLiteral("FormatoDadosMFD(")));
        // nothing but the two files: no temporary left behind
        EXPECT_EQ(QDir(trabalho).entryList(QDir::Files), (QStringList{QStringLiteral("DOWNLOAD.MFD"), QStringLiteral("SAIDA.TXT")}));
    }
    // Checked after the loop, so it covers the five cases together: a successful download opens no
    // dialog, not even for an empty period.
    EXPECT_EQ(RespondedorDialogos::instancia().textos(), QStringList());
}

TEST_F(DownloadMFDECFTest, FaixaRecusadaNaoMudaNada)
{
    const QString mfd = QDir(trabalho).filePath(QStringLiteral("DOWNLOAD.MFD")), texto = QDir(trabalho).filePath(QStringLiteral("SAIDA.TXT"));
    // Recognisable older content, so that any write to the files, even one that fails halfway,
    // shows in the comparisons below.
    EscreverArquivoECF(mfd, "anterior mfd");
    EscreverArquivoECF(texto, "anterior texto");
    struct Caso {
        const char *nome;
        TFaixaMFD faixa;
        const char *mensagem;
    };
    // 0 and 1000000 lie just outside the accepted 1 to 999999. A default range has null dates and
    // is refused as not informed. Only a reversed range is an error: equal dates and equal numbers
    // pass in the test above.
    for (const Caso &c : {Caso{"datas trocadas", Periodo(4, 2), "A data inicial deve ser anterior a data final."},
                          Caso{"data inválida", TFaixaMFD{}, "Informe a data inicial e a data final."},
                          Caso{"COO vazio", COO("", "5"), "Informe o COO inicial e o COO final (de 1 a 999999)."},
                          Caso{"COO que não é número", COO("1", "5a"), "Informe o COO inicial e o COO final (de 1 a 999999)."},
                          Caso{"COO zero", COO("0", "5"), "Informe o COO inicial e o COO final (de 1 a 999999)."},
                          Caso{"COO acima de 999999", COO("1", "1000000"), "Informe o COO inicial e o COO final (de 1 a 999999)."},
                          Caso{"COO negativo", COO("-3", "5"), "Informe o COO inicial e o COO final (de 1 a 999999)."},
                          Caso{"COOs trocados", COO("7", "3"), "O COO inicial deve ser menor ou igual ao COO final."}}) {
        SCOPED_TRACE(c.nome);
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        // One reply is enough: ValidarFaixaMFD hands its message back as text, and
        // BaixarMFDUtilitario shows the same message in a dialog.
        resp.responder(QStringLiteral("OK"));
        EXPECT_EQ(ValidarFaixaMFD(c.faixa), QString::fromUtf8(c.mensagem));
        const TResultadoDownloadMFD r = BaixarMFDUtilitario(*registro, TModeloECF::Bematech, c.faixa, trabalho);
        EXPECT_FALSE(r.baixado);
        EXPECT_EQ(resp.ultimoTexto().trimmed(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(LerArquivoECF(mfd), QStringLiteral("anterior mfd"));
        EXPECT_EQ(LerArquivoECF(texto), QStringLiteral("anterior texto"));
        EXPECT_TRUE(comandos().isEmpty()) << "the printer is not called";
    }
    EXPECT_EQ(QDir(trabalho).entryList(QDir::Files).size(), 2);

    // the printer off: its message, the older files kept, no temporary left
    EscreverArquivoECF(ecf->pasta() + QStringLiteral("/desligada"), "");
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    // The range is valid and covers all the documents, so the failure can come only from the
    // printer being off.
    const TResultadoDownloadMFD r = BaixarMFDUtilitario(*registro, TModeloECF::Bematech, Periodo(2, 4), trabalho);
    EXPECT_FALSE(r.baixado);
    // The list has this single line: after a failed download the text form is not attempted and
    // adds no line of its own.
    EXPECT_EQ(r.linhas, QStringList{QStringLiteral("-6 Erro ao gerar MFD.")});
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Impressora Desligada ou Desconectada"));
    EXPECT_EQ(LerArquivoECF(mfd), QStringLiteral("anterior mfd"));
    EXPECT_EQ(LerArquivoECF(texto), QStringLiteral("anterior texto"));
    EXPECT_EQ(QDir(trabalho).entryList(QDir::Files).size(), 2);
}

// The month's file of the import tabs, by model: the Daruma driver writes it into "arquivos",
// the Bematech library writes the Sintegra report into the work folder itself.
TEST_F(DownloadMFDECFTest, ArquivoDoMesPorModelo)
{
    struct Caso {
        const char *nome;
        TModeloECF modelo;
        TFinalidadeMFD finalidade;
        const char *arquivo;    // under the work folder
        const char *comando;
        const char *conteudo;   // a mark of the file's layout
    };
    // The path depends on the model and the content on the purpose: both Sintegra cases carry
    // "60M", but only the Daruma one lies under "arquivos".
    for (const Caso &c : {Caso{"Daruma SPED", TModeloECF::Daruma, TFinalidadeMFD::SPED, "arquivos/SPED.TXT", "ArquivoMFD(", "|C400|"},
                          Caso{"Daruma Sintegra", TModeloECF::Daruma, TFinalidadeMFD::Sintegra, "arquivos/SINTEGRA.TXT", "ArquivoMFD(", "60M"},
                          Caso{"Bematech Sintegra", TModeloECF::Bematech, TFinalidadeMFD::Sintegra, "SINTEGRA.TXT", "RelatorioSintegraMFD(", "60M"}}) {
        SCOPED_TRACE(c.nome);
        QFile::remove(registro->arquivo());
        ASSERT_EQ(ecf->Configurar({c.modelo, QString(), 0}), 1);
        // The month is counted from 1 here, so 3 is March, the month in which the fixture's
        // documents were issued.
        const QString arquivo = GerarArquivoMesECF(*registro, c.modelo, c.finalidade, 3, 2026, trabalho);
        EXPECT_EQ(arquivo, QDir(trabalho).filePath(QString::fromLatin1(c.arquivo)));
        EXPECT_TRUE(LerArquivoECF(arquivo).contains(QString::fromLatin1(c.conteudo)));
        EXPECT_TRUE(comandos().contains(QString::fromLatin1(c.comando))) << comandos().toStdString();
        // The finished file must stand alone under its final name, with no partial copy beside it.
        EXPECT_FALSE(QFile::exists(arquivo + QStringLiteral(".tmp")));
    }
    // a printer that does not answer leaves no file
    EscreverArquivoECF(ecf->pasta() + QStringLiteral("/desligada"), "");
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The first case left this file behind; without removing it, the last check would find it and
    // could not tell whether the failed call wrote anything.
    QFile::remove(QDir(trabalho).filePath(QStringLiteral("arquivos/SPED.TXT")));
    EXPECT_TRUE(GerarArquivoMesECF(*registro, TModeloECF::Daruma, TFinalidadeMFD::SPED, 3, 2026, trabalho).isEmpty());
    // The mask also matches names that only begin with SPED, so a leftover temporary would be
    // noticed too.
    EXPECT_TRUE(QDir(QDir(trabalho).filePath(QStringLiteral("arquivos"))).entryList({QStringLiteral("SPED*")}, QDir::Files).isEmpty());
}

// The window: the settings box chooses the road; every command reaches the log "erro.txt" of
// the work folder; the download's lines in the memo, its files in the work folder.
class FormECFUtilModeloTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // This is global state that other tests can change, so it is set again before each window
        // is built.
        EmpresaAtual = 1;
    }
    void TearDown() override { RespondedorDialogos::instancia().limpar(); }
};

TEST_F(FormECFUtilModeloTest, CaminhosDeCadaModeloNaJanela)
{
    QTemporaryDir pasta;
    // This printer has issued no document, so the window cases test the road taken and the files'
    // presence, not their content.
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    const QString log = QDir(PastaTrabalhoECF()).filePath(QStringLiteral("erro.txt"));
    struct Caso {
        const char *nome;
        int tipo;                          // the type box: 0 Daruma, 1 Bematech
        std::function<void(TFormECFUtil *)> acao;
        QStringList respostas;
        QStringList comandos;              // the calls expected, in order
        QStringList ausentes;              // calls that must not happen
        // Last and with a default, so that the import cases can leave it out of their
        // initialisers.
        bool baixa = false;                // the download's files and memo
    };
    const auto sped = [](TFormECFUtil *j) {
        j->ComboMesSPED->setCurrentIndex(2);
        j->EditAnoSPED->setValue(2026);
        j->bbImportarSPEDClick();
    };
    const auto sintegra = [](TFormECFUtil *j) {
        j->ComboMesSintegra->setCurrentIndex(2);
        j->EditAnoSintegra->setValue(2026);
        j->bbImportarSintegraClick();
    };
    // Index 1 of the type box selects the range by number, which is why the two COO fields are
    // filled. The range 1 to 99 is valid although the printer holds no documents.
    const auto download = [](TFormECFUtil *j) {
        j->cbTipoMFD->setCurrentIndex(1);
        j->EditCOOIni->setText(QStringLiteral("1"));
        j->EditCOOFim->setText(QStringLiteral("99"));
        j->Button4Click();
    };
    // Replies are consumed in order: the confirmation first, then the messages that follow it. The
    // Bematech SPED case queues a single "OK" instead.
    const QStringList sim{QStringLiteral("Sim"), QStringLiteral("OK"), QStringLiteral("OK")};
    // The expected calls are listed in the order they must occur, which differs between roads:
    // SPED on Daruma writes the file before asking for the serial number, Sintegra asks first.
    // Configurar belongs to the Daruma road alone, so it is listed as absent for Bematech.
    for (const Caso &c :
         {Caso{"SPED Daruma: o arquivo do driver", 0, sped, sim, {"Configurar(\"DARUMA\"", "ArquivoMFD(", "NumeroSerie("}, {"GeraRegistrosSpedCompleto("}},
          Caso{"SPED Bematech: a biblioteca por CFOP", 1, sped, {QStringLiteral("OK")}, {"NumeroSerie("}, {"Configurar(", "ArquivoMFD("}},
          Caso{"Sintegra Daruma: o arquivo do driver", 0, sintegra, sim, {"Configurar(\"DARUMA\"", "NumeroSerie(", "ArquivoMFD("}, {"RelatorioSintegraMFD("}},
          Caso{"Sintegra Bematech: o relatório da biblioteca", 1, sintegra, sim, {"NumeroSerie(", "RelatorioSintegraMFD("}, {"Configurar(", "ArquivoMFD("}},
          Caso{"Download Daruma: o driver", 0, download, {}, {"Configurar(\"DARUMA\", \"COM3\", \"9600\") = 1", "ArquivoMFD(", "FormatoDadosMFD("}, {"DownloadMFD("}, true},
          Caso{"Download Bematech: a biblioteca", 1, download, {}, {"DownloadMFD(", "FormatoDadosMFD("}, {"Configurar(", "ArquivoMFD("}, true}}) {
        SCOPED_TRACE(c.nome);
        // The work folder is the same for all the cases, so an old log would mix the calls of two
        // models.
        QFile::remove(log);
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        for (const QString &r : c.respostas) resp.responder(r);
        auto *j = new TFormECFUtil(ecf, nullptr);
        DarTodosDireitos(*j, QStringLiteral("formecfutil"));
        // Port, speed and model are filled before the action runs, since the download case expects
        // to find exactly these values in the logged Configurar call.
        j->EditPorta->setText(QStringLiteral("COM3"));
        j->EditBaud->setText(QStringLiteral("9600"));
        j->cbTipo->setCurrentIndex(c.tipo);
        c.acao(j);
        const QString feito = LerArquivoECF(log);
        // p holds the position of the last call found and the next search starts there, so a call
        // that is present but too early counts as missing. When one is not found p stays put, and
        // the remaining calls are still checked.
        qsizetype p = 0;
        for (const QString &cmd : c.comandos) {
            const qsizetype q = feito.indexOf(cmd, p);
            EXPECT_GE(q, 0) << cmd.toStdString() << "\n" << feito.toStdString();
            p = q < 0 ? p : q;
        }
        for (const QString &cmd : c.ausentes) EXPECT_FALSE(feito.contains(cmd)) << cmd.toStdString();
        if (c.baixa) {
            EXPECT_TRUE(j->Memo1->toPlainText().startsWith(QStringLiteral("1 MFD gerado com sucesso"))) << j->Memo1->toPlainText().toStdString();
            EXPECT_TRUE(QFile::exists(QDir(PastaTrabalhoECF()).filePath(QStringLiteral("DOWNLOAD.MFD"))));
            EXPECT_TRUE(QFile::exists(QDir(PastaTrabalhoECF()).filePath(QStringLiteral("SAIDA.TXT"))));
        }
        delete j;
    }

    // a speed the port does not know stops the driver's operations with the printer's message
    QFile::remove(log);
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    auto *j = new TFormECFUtil(ecf, nullptr);
    DarTodosDireitos(*j, QStringLiteral("formecfutil"));
    // Daruma is chosen because only that road configures the port, which is where the speed 9601
    // is refused.
    j->cbTipo->setCurrentIndex(0);
    j->EditBaud->setText(QStringLiteral("9601"));
    j->bbLeituraXClick();
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Parâmetro Inválido !"));
    // The refusal must come before the command: the report is never sent to a port that was not
    // configured.
    EXPECT_FALSE(LerArquivoECF(log).contains(QStringLiteral("LeituraX(")));
    delete j;
}

} // namespace
