/*
 * Covers the per-user settings, the description of the connected database and the creation of the
 * folder for incoming XML. The settings are reached both through TRegistroWindows and through free
 * functions, and the tests check that the two see the same values and leave the file with the same
 * mode. The logged login and the current company are globals that the routines read, so they are
 * set before the calls.
 */
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/DadosConexao.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include <sys/stat.h>

namespace {

class ConfiguracoesTest : public TesteComBanco {};

TEST_F(ConfiguracoesTest, ValoresNuncaGravadosLemVazios)
{
    TRegistroWindows r;
    EXPECT_EQ(r.LerTexto(QStringLiteral("nunca_gravado")), QString());
    EXPECT_EQ(r.LerInteiro(QStringLiteral("nunca_gravado")), 0);
    // The default is a text in day/month/year order and yields midnight of that day.
    EXPECT_EQ(r.LerData(QStringLiteral("nunca_gravado"), QStringLiteral("15/03/2024")), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    // with an empty default the server's date and time
    const QDateTime servidor = DataHoraServidor();
    // The two clock readings happen one after the other, so up to five seconds between them are
    // accepted.
    EXPECT_LE(qAbs(r.LerData(QStringLiteral("nunca_gravado"), QString()).secsTo(servidor)), 5);

    r.GravarTexto(QStringLiteral("usuario"), QStringLiteral("maria"));
    r.GravarInteiro(QStringLiteral("FinSintegra"), 3);
    r.GravarData(QStringLiteral("DtiSintegra"), QDateTime(QDate(2025, 1, 2), QTime(10, 0)));
    // The first object is closed and a second one reads, so the values must come from the store
    // and not from the object that wrote them.
    r.Fechar();
    TRegistroWindows outro;
    EXPECT_EQ(outro.LerTexto(QStringLiteral("usuario")), QStringLiteral("maria"));
    EXPECT_EQ(outro.LerInteiro(QStringLiteral("FinSintegra")), 3);
    EXPECT_EQ(outro.LerData(QStringLiteral("DtiSintegra"), QString()), QDateTime(QDate(2025, 1, 2), QTime(10, 0)));
    // The free function reads what the class wrote, which shows that both use the same place and
    // key.
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("usuario")), QStringLiteral("maria"));
    GravarRegistroUsuario(QStringLiteral("empresa"), QStringLiteral("7"));
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("empresa")), QStringLiteral("7"));
}

// The per-user settings may hold secrets: whichever routine creates the file creates it
// owner-only, later writes keep it so, and a file left open to others is narrowed when opened.
TEST_F(ConfiguracoesTest, ArquivoDeConfiguracoesSoDoDono)
{
    // This temporary QSettings serves only to learn the path of the file.
    const QString arquivo = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvane"), QStringLiteral("Zorvane")).fileName();
    const auto modo = [&] {
        // Gives the permission bits without the file type, or -1 when there is no file, so a
        // missing file fails the comparison with 0600 too.
        struct stat st {};
        return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    // the usual mask, under which a new file would be 0644, while the test runs
    struct Mascara {
        // umask sets the new mask and returns the old one, so this initializer does both. The
        // destructor puts the old mask back even when an ASSERT leaves the test early.
        mode_t antes = ::umask(022);
        ~Mascara() { ::umask(antes); }
    } mascara;
    struct Caso {
        const char *nome;
        std::function<void()> gravar;
    } casos[] = {
        {"GravarRegistroUsuario", [] { GravarRegistroUsuario(QStringLiteral("nfe/senhaCertificado"), QStringLiteral("segredo")); }},
        {"TRegistroWindows", [] {
             TRegistroWindows r;
             r.GravarTexto(QStringLiteral("relatorios/senha"), QStringLiteral("segredo"));
             r.Fechar();
         }},
        {"AbrirRegistroUsuario", [] {
             auto s = AbrirRegistroUsuario();
             s->setValue(QStringLiteral("nfe/senhaCertificado"), QStringLiteral("segredo"));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The file is removed before each case so that the routine under test is the one that
        // creates it.
        QFile::remove(arquivo);
        ASSERT_FALSE(QFile::exists(arquivo));
        c.gravar();
        EXPECT_EQ(modo(), 0600);
        GravarRegistroUsuario(QStringLiteral("usuario"), QStringLiteral("maria"));   // a later write keeps it
        EXPECT_EQ(modo(), 0600);
        EXPECT_EQ(LerRegistroUsuario(QStringLiteral("usuario")), QStringLiteral("maria"));
    }
    // a file someone else made readable by all is narrowed by the next reader
    ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), 0644), 0);
    // The value comes from the last case of the loop, since the file was removed before it.
    // Reading alone must bring 0644 back to 0600.
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("nfe/senhaCertificado")), QStringLiteral("segredo"));
    EXPECT_EQ(modo(), 0600);
}

TEST_F(ConfiguracoesTest, DescricaoDoBanco)
{
    UsuarioLogado = QStringLiteral("maria");
    QString d = DescricaoBancoDados();
    // Without this check an empty server name would make the comparison below pass unnoticed.
    EXPECT_FALSE(ServidorBanco.isEmpty());
    EXPECT_EQ(d, BancoTeste::nomeBanco() + QStringLiteral(" em ") + ServidorBanco);
    // For this login the port is added after the server name; the ordinary login above does not
    // get it.
    UsuarioLogado = QStringLiteral("zorvane");
    d = DescricaoBancoDados();
    EXPECT_EQ(d, BancoTeste::nomeBanco() + QStringLiteral(" em ") + ServidorBanco + QStringLiteral(" : ") + PortaBanco);
    EXPECT_EQ(NomeBanco, BancoTeste::nomeBanco());
    UsuarioLogado.clear();
    DescartarDadosConexao();
    TDadosConexao *c = ObterDadosConexao();
    EXPECT_EQ(c->Database, BancoTeste::nomeBanco());
    EXPECT_EQ(c->Port, 5432);
    EXPECT_TRUE(c->Password.isEmpty()); // the password stays with libpq
}

TEST_F(ConfiguracoesTest, PastaXMLEntradaCriaCadaNivel)
{
    QTemporaryDir base;
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7, 'EMPRESA 7') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (7) on conflict do nothing"));
    // The one value bound to :0 serves both places, the insert and the update, so the folder is
    // right whether or not the row already existed.
    ExecutarComando(QStringLiteral("insert into conf (confempparcod, confdirinst) values (7, :0) on conflict (confempparcod) do update set confdirinst = :0"),
                    base.path());
    // The company picks the conf row and also gives the "7" in the path.
    EmpresaAtual = 7;
    const QString p = PastaXMLEntrada(QDate(2024, 3, 15));
    // Below the configured folder come the company, the year and the month name in Portuguese, so
    // 15 March 2024 ends in 7/2024/Março/ENTRADAS.
    EXPECT_EQ(p, base.path() + QStringLiteral("/XML_AUTOMATICO/7/2024/Março/ENTRADAS"));
    EXPECT_TRUE(QDir(p).exists());
    // a level that cannot be created gives ""
    ExecutarComando(QStringLiteral("update conf set confdirinst = '/proc/nao_pode' where confempparcod = 7"));
    // Folders cannot be made under /proc even by root, so the failure does not depend on who runs
    // the test.
    EXPECT_EQ(PastaXMLEntrada(QDate(2024, 3, 15)), QString());
}

TEST(CriarPastaTest, UmNivel)
{
    QTemporaryDir d;
    EXPECT_EQ(CriarPasta(QString()), QString());
    // On success the path itself is returned, and an empty string marks failure.
    EXPECT_EQ(CriarPasta(d.filePath(QStringLiteral("a"))), d.filePath(QStringLiteral("a")));
    EXPECT_EQ(CriarPasta(d.filePath(QStringLiteral("x/y"))), QString()); // only one level at a time
}

} // namespace
