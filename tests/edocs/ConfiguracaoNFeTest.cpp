// Where the NF-e takes its settings: the company's conf row and the program's INI file.
#include "NFeTeste.h"

#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/CertificadoDemonstracao.h"
#include "framework/core/Excecao.h"

// Reads the NF-e settings by two paths and compares them: the counter's ConfigurarBalcaoNFe passes
// a warning to a callback and still returns a configuration, while the service's
// TDMAcbrNFE::Configurar throws Excecao on the same value. Both start from the INI at arquivoIni()
// and the data of EmpresaNormal, so a test that depends on a key writes the INI before
// configuring. The test that changes the conf row resets it at its end. The certificate test
// stands apart: it works in a temporary folder, from creating the file to verifying a signature
// made with it.
class ConfiguracaoNFeTest : public NFeTeste {};

TEST_F(ConfiguracaoNFeTest, INIDaOBalcaoAvisaEOServicoRecusa)
{
    using Par = QList<QPair<QString, QString>>;
    struct Caso {
        const char *nome;
        Par ini;   // empty: no file
        int tpEmis, tpAmb, tpImp, copias;
        QString erro;   // the service's refusal and the counter's warning; "" when none
    };
    // The INI keeps a position and the configuration a code one higher: FormaEmissao 3 gives
    // tpEmis 4, Ambiente 1 gives tpAmb 2, Orientacao 1 gives tpImp 2. num_copias is taken as it
    // is, and "duas" falls back to 1 with no warning.
    const QList<Caso> casos = {
        {"sem INI", {}, 1, 1, 1, 1, {}},
        {"homologação", {{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")}}, 1, 2, 1, 1, {}},
        {"DPEC", {{QStringLiteral("DANFE/FormaEmissao"), QStringLiteral("3")}, {QStringLiteral("DANFE/num_copias"), QStringLiteral("3")}}, 4, 1, 1, 3, {}},
        {"FS-DA e paisagem", {{QStringLiteral("DANFE/FormaEmissao"), QStringLiteral("4")}, {QStringLiteral("DANFE/Orientacao"), QStringLiteral("1")}}, 5, 1, 2, 1, {}},
        {"cópias sem número", {{QStringLiteral("DANFE/num_copias"), QStringLiteral("duas")}}, 1, 1, 1, 1, {}},
        {"forma desconhecida", {{QStringLiteral("DANFE/FormaEmissao"), QStringLiteral("12")}}, 1, 1, 1, 1,
         QStringLiteral("Não foi possivel encontrar a forma de emissão selecionada.")},
        {"ambiente desconhecido", {{QStringLiteral("WebService/Ambiente"), QStringLiteral("5")}}, 1, 1, 1, 1,
         QStringLiteral("Não foi possivel encontrar o tipo de Ambiente selecionado.")},
        {"impressão desconhecida", {{QStringLiteral("DANFE/Orientacao"), QStringLiteral("2")}}, 1, 1, 1, 1,
         QStringLiteral("Não foi possivel encontrar o tipo de impressão selecionado.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // escreverIni runs only for rows that have keys, so without this removal the row with no
        // INI could read a file left from before.
        QFile::remove(arquivoIni());
        if (!c.ini.isEmpty()) escreverIni(c.ini);

        QStringList avisos;
        const TConfiguracaoNFe balcao = ConfigurarBalcaoNFe(EmpresaNormal, arquivoIni(), [&](const QString &t) { avisos << t; });
        EXPECT_EQ(balcao.tpEmis, c.tpEmis);
        EXPECT_EQ(balcao.tpAmb, c.tpAmb);
        EXPECT_EQ(balcao.tpImp, c.tpImp);
        EXPECT_EQ(balcao.copias, c.copias);
        // Comparing whole lists also catches a repeated warning, or one given for a valid value.
        EXPECT_EQ(avisos, c.erro.isEmpty() ? QStringList() : QStringList{c.erro});

        TDMConfig config;
        TDMAcbrNFE servico(&config, arquivoIni());
        if (c.erro.isEmpty()) {
            servico.Configurar();
            EXPECT_EQ(servico.configuracao().tpEmis, c.tpEmis);
            EXPECT_EQ(servico.configuracao().tpAmb, c.tpAmb);
            EXPECT_EQ(servico.configuracao().tpImp, c.tpImp);
            // No row sets these three in the INI, so they must come out the same whatever the INI
            // says.
            EXPECT_EQ(servico.configuracao().pastaXml, pastaXml());
            EXPECT_EQ(servico.configuracao().serieCertificado, SerieCertificado);
            EXPECT_EQ(servico.configuracao().email, QStringLiteral("nf@normal.com.br"));
        } else {
            try {
                servico.Configurar();
                // Without this line a service that accepted the unknown value would pass the test
                // unnoticed.
                ADD_FAILURE() << "o serviço aceitou";
            } catch (const Excecao &e) {
                EXPECT_EQ(e.mensagem(), c.erro);
            }
        }
    }
}

TEST_F(ConfiguracaoNFeTest, ValorNaoNumericoNoINIFalhaNaConversao)
{
    // FormaEmissao has no fallback for text: even the counter throws here, unlike num_copias with
    // "duas".
    escreverIni({{QStringLiteral("DANFE/FormaEmissao"), QStringLiteral("normal")}});
    EXPECT_THROW(ConfigurarBalcaoNFe(EmpresaNormal, arquivoIni(), [](const QString &) {}), Excecao);
}

TEST_F(ConfiguracaoNFeTest, BalcaoLeSoAsColunasQueUsaEUmaPastaRelativaFicaNaPastaDoUsuario)
{
    ExecutarComando(QStringLiteral("update conf set conf_email_senha = 'segredo-do-smtp', conf_email_text = 'Segue a NF-e', "
                                   "conf_dir_arq_pdf = 'nfe/pdf' where confempparcod = 27001"));
    const TConfiguracaoNFe c = ConfigurarBalcaoNFe(EmpresaNormal, arquivoIni(), [](const QString &) {});
    EXPECT_EQ(c.textoEmail, QStringLiteral("Segue a NF-e"));
    EXPECT_TRUE(QDir::isAbsolutePath(c.pastaPdf));
    EXPECT_TRUE(c.pastaPdf.endsWith(QStringLiteral("/nfe/pdf")));
    TDMConfig config;
    config.AbrirConfiguracao(EmpresaNormal);
    EXPECT_EQ(config.QConf.localizarCampo(QStringLiteral("conf_email_senha")), nullptr);
    // Pins the width of the query: a column added to the counter's select must be counted here
    // too.
    EXPECT_EQ(config.QConf.quantidadeCampos(), 8);
    // The checks above are EXPECTs, which do not stop the test, so a failed one still reaches this
    // reset.
    ExecutarComando(QStringLiteral("update conf set conf_email_senha = '', conf_email_text = null, conf_dir_arq_pdf = '' where confempparcod = 27001"));
}

TEST(CertificadoDemonstracaoTest, AssinaComSenhaVaziaEFicaOMesmoArquivo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(GarantirCertificadoDemonstracao(pasta.path(), QStringLiteral("ZORVANE DEMONSTRACAO")));
    QFile arquivo(QDir(pasta.path()).filePath(QStringLiteral("demonstracao.pfx")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray antes = arquivo.readAll();
    arquivo.close();
    // The second call succeeds with another holder name but leaves the bytes alone, which is why
    // the first name is expected in cert.titular below.
    ASSERT_TRUE(GarantirCertificadoDemonstracao(pasta.path(), QStringLiteral("OUTRO")));   // never replaced
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), antes);

    const TArmazemCertificados armazem(pasta.path(), SenhaPar());
    const TCertificadoA1 cert = armazem.Localizar(QString::fromLatin1(SerieCertificadoDemonstracao));
    EXPECT_EQ(cert.titular, QStringLiteral("ZORVANE DEMONSTRACAO"));
    EXPECT_GT(cert.validoAte, QDateTime::currentDateTimeUtc().addYears(2));
    const QByteArray doc = "<doc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infDoc Id=\"D1\"><a>1</a></infDoc></doc>";
    // The element name and the Id passed here must match the document, infDoc and D1, as they
    // select what is signed.
    const QByteArray assinado = TAssinadorXML::Assinar(doc, QStringLiteral("infDoc"), QStringLiteral("D1"), cert, armazem.senha());
    QString erro;
    EXPECT_TRUE(TAssinadorXML::Verificar(assinado, QStringLiteral("infDoc"), &erro)) << erro.toStdString();
}
