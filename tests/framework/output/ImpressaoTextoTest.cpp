/*
 * Checks plain-text printing end to end: a job goes either to a file on the desktop or to a print
 * queue through an external program, and the printer list and choice dialog decide which. The
 * queue tests swap that program for a shell script in a temporary folder, so arguments and job
 * bytes are read back from disk. The program path and the dialog responder are shared by the whole
 * process, so tests must restore or clear them. Dialog replies are queued before the call that
 * opens the dialog.
 */
#include "support/DesktopTeste.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "support/BancoTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// A stand-in for lp: records its arguments (one a line) and the job it reads, and ends
// with the given code after writing a complaint to stderr.
class LpTeste {
public:
    // Builds the script and makes it the print program for as long as this object lives. The
    // destructor resets that process-wide setting, so instances must not overlap: the first one to
    // end would unhook the other.
    explicit LpTeste(int codigoSaida = 0)
    {
        m_script = m_pasta.filePath(QStringLiteral("lp"));
        QFile f(m_script);
        f.open(QIODevice::WriteOnly);
        // Both output files go beside the script, found through $0, so the working directory does
        // not matter. The arguments are written before the input is read.
        f.write("#!/bin/sh\n"
                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/argumentos\"\n"
                "cat > \"$(dirname \"$0\")/trabalho\"\n");
        // Added after the recording commands, so a failing run still leaves its arguments and job
        // on disk.
        if (codigoSaida != 0) f.write("echo 'lp: The printer or class does not exist.' >&2\nexit " + QByteArray::number(codigoSaida) + "\n");
        // Closed before use: this flushes the text, and Linux refuses to execute a file still open
        // for writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        DefinirProgramaImpressao(m_script);
    }
    ~LpTeste() { DefinirProgramaImpressao(QString()); }
    QStringList argumentos() const
    {
        QString t = QString::fromUtf8(LerArquivo(m_pasta.filePath(QStringLiteral("argumentos"))));
        // The script ends each argument with a newline. Without the chop, "-n\n2\n" would split
        // into three entries, the last one empty.
        if (t.endsWith(u'\n')) t.chop(1);
        return t.isEmpty() ? QStringList() : t.split(u'\n');
    }
    QByteArray trabalho() const { return LerArquivo(m_pasta.filePath(QStringLiteral("trabalho"))); }
    // The redirection creates this file even when there are no arguments, so its existence alone
    // shows that the script ran.
    bool rodou() const { return QFileInfo::exists(m_pasta.filePath(QStringLiteral("argumentos"))); }

private:
    // Owns the folder: the script and its recordings are deleted with this object, so read them
    // before it goes out of scope.
    QTemporaryDir m_pasta;
    QString m_script;
};

class ImpressaoTextoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // Starts from an empty table, so the lists and combo indexes below depend only on the rows
        // each test inserts.
        ExecutarComando(QStringLiteral("delete from impressora"));
    }
    void TearDown() override { EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0); }
};

// bytes of a dot-matrix job: Latin-1 text, control codes and line ends as the engine made them
const QByteArray Trabalho = QByteArray("\x1b@PEDIDO N\xba 12\r\nA\xc7\xda" "CAR  10,00\x0c");

TEST_F(ImpressaoTextoTest, RotaArquivoGravaOTextoExatoNaAreaDeTrabalhoEAbreNoEditor)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = EnviarTextoImpressora(PortaArquivo, Trabalho, 3, QStringLiteral("Mapa"));
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(PastaAreaTrabalho()).absolutePath());
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("Mapa "))) << arquivo.toStdString();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral(".txt")));
    EXPECT_EQ(LerArquivo(arquivo), Trabalho) << "the bytes, once, whatever the copies";
    // Stops the test here if nothing was opened, since at(0) on an empty list is invalid.
    ASSERT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(desktop.abertas.at(0), QUrl::fromLocalFile(arquivo));
}

TEST_F(ImpressaoTextoTest, ArquivoFixoSubstituidoInteiroOuMantidoSemSobras)
{
    DesktopTeste desktop(QStringLiteral("file"));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Pedido.txt"));
    // Counts hidden files too, so a temporary file with a dotted name would show up. Folders are
    // not counted, which is why the total stays 1 after Mapa.txt is created as a folder.
    const auto sobras = [&pasta] { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(); };
    GravarArquivoTexto(arquivo, QByteArray("ANTIGO\r\n"));
    EXPECT_EQ(GravarArquivoTexto(arquivo, Trabalho), arquivo);
    EXPECT_EQ(LerArquivo(arquivo), Trabalho) << "the earlier file replaced whole";
    EXPECT_EQ(sobras(), 1) << "no file left aside";
    // Other accounts must be able to read the result; a file written aside with owner-only
    // permissions and then renamed would fail here.
    EXPECT_TRUE(QFileInfo(arquivo).permissions().testFlag(QFileDevice::ReadOther));

    // a name that cannot be replaced (a folder stands there): the message, nothing else written
    const QString pastaNoNome = pasta.filePath(QStringLiteral("Mapa.txt"));
    ASSERT_TRUE(QDir().mkdir(pastaNoNome));
    try {
        GravarArquivoTexto(pastaNoNome, Trabalho);
        ADD_FAILURE() << "writing over a folder must fail";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"") + pastaNoNome)) << e.mensagem().toStdString();
    }
    EXPECT_EQ(sobras(), 1);
    EXPECT_EQ(LerArquivo(arquivo), Trabalho);
    // a folder that does not exist
    EXPECT_THROW(GravarArquivoTexto(pasta.filePath(QStringLiteral("nao/existe.txt")), Trabalho), Excecao);
}

TEST_F(ImpressaoTextoTest, RotaFilaPassaArgumentosExatosEOTrabalhoPelaEntrada)
{
    LpTeste lp;
    // The queue route returns an empty string, where the file route returns the path written.
    EXPECT_TRUE(EnviarTextoImpressora(QStringLiteral("EPSON_LX300"), Trabalho, 2).isEmpty());
    EXPECT_EQ(lp.argumentos(), (QStringList{QStringLiteral("-d"), QStringLiteral("EPSON_LX300"), QStringLiteral("-o"),
                                            QStringLiteral("raw"), QStringLiteral("-n"), QStringLiteral("2")}));
    EXPECT_EQ(lp.trabalho(), Trabalho);
}

TEST_F(ImpressaoTextoTest, NomesQueOShellInterpretariaChegamComoUmArgumentoSo)
{
    LpTeste lp;
    // no shell in between: quotes, $ and ; are plain characters of one argument
    const QString nome = QStringLiteral("fila;$(touch_x)`id`&|");
    ImprimirTextoFila(nome, "x", 1);
    // Index 1 is the value after "-d". The total of six then shows that the name was not split
    // into more arguments.
    EXPECT_EQ(lp.argumentos().value(1), nome);
    EXPECT_EQ(lp.argumentos().size(), 6);
}

TEST_F(ImpressaoTextoTest, FilaOuCopiasInvalidasSaoRecusadasSemChamarOSpooler)
{
    LpTeste lp;
    // The first seven cases pair a bad name with a valid count; the last two pair a good name with
    // 0 and 1000, just outside the accepted 1 to 999. A name such as "-o" would look like an
    // option to lp.
    const struct {
        const char *fila;
        int copias;
    } casos[] = {{"", 1}, {"-o", 1}, {"com espaco", 1}, {"a/b", 1}, {"\\\\servidor\\epson", 1}, {"fila#1", 1}, {"linha\nnova", 1},
                 {"boa", 0}, {"boa", 1000}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        EXPECT_THROW(ImprimirTextoFila(QString::fromUtf8(c.fila), "x", c.copias), Excecao);
    }
    EXPECT_FALSE(lp.rodou());
}

TEST_F(ImpressaoTextoTest, SpoolerQueRecusaOuFaltaViraMensagemClara)
{
    {
        LpTeste lp(1);
        try {
            ImprimirTextoFila(QStringLiteral("INEXISTENTE"), "x");
            FAIL() << "a refused job must raise";
        } catch (const Excecao &e) {
            // An exact match: the queue name and the program's stderr are both in the message,
            // without the newline that echo adds.
            EXPECT_EQ(e.mensagem(), QStringLiteral("Falha ao imprimir na impressora \"INEXISTENTE\": lp: The printer or class does not exist."));
        }
    }
    DefinirProgramaImpressao(QStringLiteral("/caminho/que/nao/existe/lp"));
    try {
        ImprimirTextoFila(QStringLiteral("EPSON"), "x");
        FAIL() << "a missing spooler must raise";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível iniciar o programa de impressão"))) << e.what();
    }
    // No LpTeste is alive to reset the path here, so it is done by hand; otherwise later tests
    // would inherit the missing program.
    DefinirProgramaImpressao(QString());
}

TEST_F(ImpressaoTextoTest, ListaTrazRegistradasPorNomeEDepoisAsDaMaquina)
{
    // Inserted in reverse order to show the sorting by name. The machine's own queues follow in
    // the order given, PDF before Local_Epson, with the name doubling as the port.
    ExecutarComando(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('ZEBRA', 'zebra_exp'), ('BALCAO', 'epson_balcao')"));
    const QList<TImpressoraTexto> lista = ListarImpressoras({QStringLiteral("PDF"), QStringLiteral("Local_Epson")});
    QStringList nomes, portas;
    for (const auto &i : lista) {
        nomes << i.nome;
        portas << i.porta;
    }
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("BALCAO"), QStringLiteral("ZEBRA"), QStringLiteral("PDF"), QStringLiteral("Local_Epson")}));
    EXPECT_EQ(portas, (QStringList{QStringLiteral("epson_balcao"), QStringLiteral("zebra_exp"), QStringLiteral("PDF"), QStringLiteral("Local_Epson")}));

    TFormImpressoras f(lista);
    ASSERT_EQ(f.ComboBox1->count(), 4);
    EXPECT_EQ(f.ComboBox1->itemText(0), QStringLiteral("   BALCAO"));
    // ListPorta runs parallel to the combo, so index 1 gives zebra_exp. The item text is indented
    // and is not the bare name.
    EXPECT_EQ(f.ListPorta, portas);
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(f.LabelPorta->text().isEmpty());
    f.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(f.LabelPorta->text(), QStringLiteral("zebra_exp"));
    EXPECT_EQ(f.SpinEdit1->minimum(), 1);
    EXPECT_EQ(f.SpinEdit1->maximum(), 999);
    EXPECT_EQ(f.SpinEdit1->value(), 1);
}

TEST_F(ImpressaoTextoTest, EscolhaDoDialogo)
{
    ExecutarComando(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('BALCAO', 'epson_balcao'), ('ESCRITORIO', 'hp_escritorio')"));
    auto &r = RespondedorDialogos::instancia();

    // OK without a choice: the notice, and the dialog stays for the user to choose
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PanelMensagem->text(), QStringLiteral("Pedido 12"));
        f->BotaoOK->click();
        EXPECT_TRUE(f->isVisible()) << "the dialog must stay open";
        f->ComboBox1->setCurrentIndex(1);
        f->SpinEdit1->setValue(999);
        f->BotaoOK->click();
    });
    // Answers the notice, which opens while the first handler is still inside its first click on
    // BotaoOK. It must therefore be queued second, and its text is entry 1.
    r.responder(QStringLiteral("OK"));
    QVariant v = SelecionarImpressora(QString(), QStringLiteral("Pedido 12"));
    EXPECT_EQ(r.textos().value(1).contains(QStringLiteral("Escolha a impressora.")), true) << r.textos().join(u'|').toStdString();
    ASSERT_EQ(v.typeId(), QMetaType::QVariantList);
    EXPECT_EQ(v.toList(), (QVariantList{QStringLiteral("hp_escritorio"), 0, 0, 999}));

    // the file box wins over the printer chosen
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->ComboBox1->setCurrentIndex(0);
        f->SpinEdit1->setValue(3);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    });
    v = SelecionarImpressora();
    // The port changes to the file route, but the 3 copies are kept.
    EXPECT_EQ(v.toList(), (QVariantList{PortaArquivo, 0, 0, 3}));

    // cancelled: nothing assigned
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(SelecionarImpressora().isValid());
    r.responderTecla(Qt::Key_Escape);
    EXPECT_TRUE(EscolherImpressora().isEmpty());

    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->ComboBox1->setCurrentIndex(0);
        f->BotaoOK->click();
    });
    EXPECT_EQ(EscolherImpressora(), QStringLiteral("epson_balcao"));
    // A reply left in the queue would mean that an expected dialog never opened.
    EXPECT_EQ(r.pendentes(), 0);
}

} // namespace
