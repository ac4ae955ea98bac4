// The counter NF-e sent to the authority (a scripted stub on 127.0.0.1): answers matched by
// key, authorisations and denials recorded, the processed note archived, the DANFE saved and
// read back; failures that record nothing; the status query and its single writes.
#include "NFeTeste.h"
#include "ServidorSefazStub.h"

#include "fiscal/edocs/nfe/DanfeNFe.h"
#include "fiscal/edocs/nfe/ServicoSefazNFe.h"
#include "fiscal/edocs/xml/ValidadorXML.h"
#include "framework/db/Consulta.h"

#include <QDirIterator>
#include <QFile>

namespace {

// Reads the text of a PDF with the external pdftotext program, where "-" sends the result to
// standard output. If the program cannot start, the text is empty and the checks on it fail.
QString textoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Searches all subfolders, so a test can find a saved XML by name without knowing which folder
// below the installation it was put in. A folder that does not exist gives an empty list.
QStringList arquivosSob(const QString &pasta, const QString &filtro)
{
    QStringList r;
    QDirIterator it(pasta, {filtro}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
}

// Null is turned into empty text, so comparing with QString() means "nothing recorded" whether the
// column is null or blank.
QString colunaNFe(const QString &coluna, int nfcod)
{
    // the column name is one of this file's fixed texts
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(%1, '') from nfe where nfenfcod = :0").arg(coluna), nfcod));
}

// Sends the body exactly as given, under the SOAP 1.2 content type, which lets a test answer with
// broken XML too.
RespostaStub soap(const QByteArray &corpo) { return RespostaStub::texto(corpo, "application/soap+xml"); }

} // namespace

// Adds to the NF-e fixture a PDF folder and an ini that points at the stub. The stub's address is
// known once it exists, so a test creates the stub, calls configurar and then creates the module.
class EnvioNFeTest : public NFeTeste {
protected:
    void SetUp() override
    {
        NFeTeste::SetUp();
        QDir().mkpath(pastaPdf());
        // This is an update, so it depends on EmpresaNormal already having a conf row; without one
        // the PDF folder would stay unset.
        ExecutarComando(QStringLiteral("update conf set conf_dir_arq_pdf = :0 where confempparcod = :1"), {pastaPdf(), EmpresaNormal});
    }
    QString pastaPdf() const { return pasta.filePath(QStringLiteral("pdf")); }
    void configurar(const ServidorSefazStub &stub, int tempoLimite = 3000)
    {
        // The ini's Ambiente is not the tpAmb of the XML: with "1" here, the protocol recorded
        // below carries tpAmb 2, and a reply marked 1 is refused as another environment. The two
        // copies come back as the last argument of the DANFE printer callback.
        escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")},
                     {QStringLiteral("WebService/URL"), stub.base()},
                     {QStringLiteral("WebService/TimeOut"), QString::number(tempoLimite)},
                     {QStringLiteral("DANFE/num_copias"), QStringLiteral("2")}});
    }
    QList<int> tresNotas()
    {
        // Braced lists are evaluated from left to right, so the notes are inserted, and later
        // indexed, in the order 2801, 2802, 2803. The second one has two items.
        return {InserirNota(EmpresaNormal, Cliente, 2801, {{27101, QStringLiteral("000")}}),
                InserirNota(EmpresaNormal, Cliente, 2802, {{27102, QStringLiteral("000")}, {27101, QStringLiteral("020")}}),
                InserirNota(EmpresaNormal, Cliente, 2803, {{27101, QStringLiteral("000")}})};
    }
};

// Sends three notes in one batch and follows each to its end: two authorised with XML and PDF, one
// denied. The reversed protocols make any matching by position record the wrong number.
TEST_F(EnvioNFeTest, LoteComProtocolosForaDeOrdemGravaCadaNotaPelaSuaChave)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
    stub.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("351000000000001"))); });
    // the return lists the protocols in reverse order: the third note is denied
    stub.definir(QStringLiteral("NFeRetAutorizacao4"), [&stub](const QByteArray &) {
        // The keys are read when the query arrives, not when the script is defined; by then the
        // authorisation request has filled them. value() gives an empty key, not an invalid
        // access, if fewer notes came.
        const QStringList k = stub.chavesRecebidas;
        return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                            {ServidorSefazStub::Protocolo(k.value(2), 302, QStringLiteral("135260000000003")),
                                             ServidorSefazStub::Protocolo(k.value(1), 100, QStringLiteral("135260000000002")),
                                             ServidorSefazStub::Protocolo(k.value(0), 100, QStringLiteral("135260000000001"))}));
    });
    const QList<int> notas = tresNotas();
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    QList<int> impressas;
    // Replaces the printer with a recorder that adds two entries per printed note, number and
    // copies. Two authorised notes thus give four entries, and the denied 2803 gives none.
    dm->DefinirImpressoraDanfe([&](const TNotaNFe &n, const TDadosDanfe &, int copias) { impressas << n.ide.nNF << copias; });
    auto l = lista(EmpresaNormal, notas);
    // A denial is a recorded outcome, not a failed send, so the call returns true although the
    // third note was refused.
    ASSERT_TRUE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();

    EXPECT_TRUE(stub.errosPedido.isEmpty()) << stub.errosPedido.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stub.chavesRecebidas.size(), 3);
    EXPECT_EQ(impressas, (QList<int>{2801, 2, 2802, 2}));
    ASSERT_EQ(dm->notas().size(), 3);
    // notas() keeps the sending order, so note i must hold the protocol ending in i + 1, although
    // the reply listed that protocol at position 2 - i.
    for (int i = 0; i < 3; ++i) {
        const TNotaNFe &n = dm->notas().at(i);
        SCOPED_TRACE(n.ide.nNF);
        EXPECT_EQ(colunaNFe(QStringLiteral("nfechave"), n.nfcod), n.Id);   // written as "Gerar" writes it
        EXPECT_EQ(arquivosSob(pastaInstalacao(), n.Id + QStringLiteral("-nfe.xml")).size(), 1);
        // The PDF is named after the bare key, while the XML files use the Id, which has "NFe" in
        // front of the key.
        const QString pdf = QDir(pastaPdf()).filePath(n.chave() + QStringLiteral("-nfe.pdf"));
        if (i < 2) {
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), n.nfcod), QStringLiteral("13526000000000%1").arg(i + 1));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_id"), n.nfcod), QStringLiteral("ID13526000000000%1").arg(i + 1));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_cstat"), n.nfcod), QStringLiteral("100"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_dhrecbto"), n.nfcod), QStringLiteral("2026-12-10 10:05:00"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_recibo"), n.nfcod), QStringLiteral("351000000000001"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_tpamb"), n.nfcod), QStringLiteral("2"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_veraplic"), n.nfcod), QStringLiteral("STUB-1"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_digval"), n.nfcod), QStringLiteral("ZGlnZXN0"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_msg"), n.nfcod), QStringLiteral("Autorizado o uso da NF-e"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infdeneg_nprot"), n.nfcod), QString());
            // The processed note is a separate file from the signed "-nfe.xml" and exists just for
            // authorised notes; it joins the note with its protocol, so it is checked against its
            // own schema.
            const QStringList proc = arquivosSob(pastaInstalacao(), n.Id + QStringLiteral("-procNFe.xml"));
            ASSERT_EQ(proc.size(), 1);
            QFile f(proc.first());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray xml = f.readAll();
            EXPECT_EQ(TValidadorXML::Validar(xml, QDir(pastaSchemas()).filePath(QStringLiteral("procNFe_v4.00.xsd"))), QStringList());
            EXPECT_TRUE(xml.contains(QStringLiteral("<nProt>13526000000000%1</nProt>").arg(i + 1).toUtf8()));
            const QString texto = textoPdf(pdf);
            EXPECT_TRUE(texto.contains(ChaveFormatadaDanfe(n.chave()))) << texto.toStdString();
            // The page shows the note number padded to nine digits, so 2801 is searched for as
            // 000002801.
            EXPECT_TRUE(texto.contains(QStringLiteral("%1").arg(n.ide.nNF, 9, 10, QLatin1Char('0'))));
            EXPECT_TRUE(texto.contains(QStringLiteral("DISTRIBUIDORA NORMAL LTDA")));
            EXPECT_TRUE(texto.contains(n.total.vNF.paraTextoBR(2)));
        } else {
            // A denial has its own columns. The nfe_infprot ones must stay empty, or the note
            // would look authorised to whatever reads them.
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), n.nfcod), QString());
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infdeneg_nprot"), n.nfcod), QStringLiteral("135260000000003"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infdeneg_dhrecbto"), n.nfcod), QStringLiteral("2026-12-10 10:05:02"));
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_TRUE(arquivosSob(pastaInstalacao(), n.Id + QStringLiteral("-procNFe.xml")).isEmpty());
        }
    }
    EXPECT_TRUE(obs.textos.contains(QStringLiteral("denegada")));
    // On a string list, contains and count compare whole entries, so "confirmada" must be a
    // message of its own, once per authorised note. Searches for part of a message join the list
    // first.
    EXPECT_EQ(obs.textos.count(QStringLiteral("confirmada")), 2);
    EXPECT_TRUE(obs.textos.contains(QStringLiteral("Finalizado")));

    // an authorised note is not sent again
    ObservadorGravador obs2;
    // A new module holds nothing from the first send, so the refusal has to come from what was
    // recorded in the database. The stub's key count staying at 3 proves that nothing was
    // transmitted.
    auto dm2 = criarModulo(&obs2);
    auto l2 = lista(EmpresaNormal, {notas.first()});
    EXPECT_FALSE(dm2->EnviarNFe(*l2, 0, QString(), QDateTime(), false));
    EXPECT_EQ(stub.chavesRecebidas.size(), 3);
    EXPECT_TRUE(obs2.textos.join(QLatin1Char('\n')).contains(QStringLiteral("já foi autorizada")));
}

// Breaks the exchange at one stage per case and expects the same result from all: false returned,
// the stage's prefix in the log, no protocol, no denial and no PDF.
TEST_F(EnvioNFeTest, FalhasDaSefazNaoGravamNada)
{
    struct Caso {
        const char *nome;
        const char *linha;
        std::function<void(ServidorSefazStub &)> roteiro;
    };
    // Cases that fail after the status check need the service to answer 107 (in operation) first;
    // otherwise the send would stop at "STATUS: " and never reach the step under test.
    const auto status107 = [](ServidorSefazStub &s) {
        s.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
    };
    const QList<Caso> casos = {
        {"serviço paralisado", "STATUS: ",
         [](ServidorSefazStub &s) { s.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(108)); }); }},
        {"tempo esgotado", "STATUS: ",
         [](ServidorSefazStub &s) { s.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return RespostaStub::silencio(); }); }},
        {"conexão derrubada", "ENVIAR:",
         [&](ServidorSefazStub &s) {
             status107(s);
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return RespostaStub::queda(); });
         }},
        {"resposta malformada", "ENVIAR:",
         [&](ServidorSefazStub &s) {
             status107(s);
             // The last closing tag lacks its ">", so the reply is not well-formed XML even though
             // a 104 can be read in it.
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap("<retEnviNFe><cStat>104</cStat"); });
         }},
        {"lote rejeitado 225", "ENVIAR:",
         [&](ServidorSefazStub &s) {
             status107(s);
             s.definir(QStringLiteral("NFeAutorizacao4"),
                       [](const QByteArray &) { return soap(ServidorSefazStub::Lote(QStringLiteral("retEnviNFe"), 225, {})); });
         }},
        {"retorno de outro ambiente", "RETORNO:",
         [&](ServidorSefazStub &s) {
             status107(s);
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("1"))); });
             // s refers to the stub itself, declared in the loop below, so the handler can still
             // use it after roteiro has returned.
             s.definir(QStringLiteral("NFeRetAutorizacao4"), [&s](const QByteArray &) {
                 // The key is the right one and the status is 100, so the environment 1 is what
                 // must cause the refusal. Accepting this reply would record an authorisation from
                 // another environment.
                 return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                     {ServidorSefazStub::Protocolo(s.chavesRecebidas.value(0), 100, QStringLiteral("1"), 1)}, 1));
             });
         }},
        {"nota rejeitada no retorno", "RETORNO:",
         [&](ServidorSefazStub &s) {
             status107(s);
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("1"))); });
             s.definir(QStringLiteral("NFeRetAutorizacao4"), [&s](const QByteArray &) {
                 // Status 104 says just that the batch was processed. Each note's own 225 decides
                 // its fate, so the batch code alone must not count as success.
                 return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                     {ServidorSefazStub::Protocolo(s.chavesRecebidas.value(0), 225, QString()),
                                                      ServidorSefazStub::Protocolo(s.chavesRecebidas.value(1), 225, QString())}));
             });
         }},
    };
    int numero = 2810;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ServidorSefazStub stub(pastaSchemas());
        // The shorter limit keeps the case with a silent server from waiting for the default 3000.
        configurar(stub, 1500);
        c.roteiro(stub);
        // Each case takes two fresh numbers, 2811 and 2812 first, 2823 and 2824 last, so a note
        // left by one case cannot affect the next.
        const QList<int> notas = {InserirNota(EmpresaNormal, Cliente, ++numero, {{27101, QStringLiteral("000")}}),
                                  InserirNota(EmpresaNormal, Cliente, ++numero, {{27102, QStringLiteral("000")}})};
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, notas);
        EXPECT_FALSE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false));
        const QString log = obs.textos.join(QLatin1Char('\n'));
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.linha))) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Finalizado")));
        for (int nf : notas) {
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), nf), QString());
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infdeneg_nprot"), nf), QString());
        }
        // The cases share one PDF folder, so a DANFE saved by any of them would also fail the
        // checks of those that follow.
        EXPECT_TRUE(QDir(pastaPdf()).entryList(QDir::Files).isEmpty());
    }
}

// Queries the status of one note that has a key and one that has none, twice with different
// cancellation protocols, then once with a reply about a different key.
TEST_F(EnvioNFeTest, ConsultaGravaCancelamentoUmaVezERecusaOutraChave)
{
    escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")}});
    const int gerada = InserirNota(EmpresaNormal, Cliente, 2820, {{27101, QStringLiteral("000")}});
    const int semChave = InserirNota(EmpresaNormal, Cliente, 2821, {{27101, QStringLiteral("000")}});
    {
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {gerada});
        // Generating gives the note a key without sending it, which is all the status query needs.
        // The second note is left without one on purpose.
        ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
    }
    // Drops the leading "NFe" of the stored Id and leaves the 44 digits of the key.
    const QString chave = colunaNFe(QStringLiteral("nfechave"), gerada).mid(3);
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    QString protocoloCancelamento = QStringLiteral("135260000009001");
    QString chaveRespondida = chave;
    // Both variables are captured by reference, so assigning to them later changes the next reply
    // without defining the service again.
    stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&](const QByteArray &) {
        return soap(ServidorSefazStub::Consulta(chaveRespondida, 101, ServidorSefazStub::Protocolo(chaveRespondida, 100, QStringLiteral("135260000000777")),
                                                ServidorSefazStub::Cancelamento(chaveRespondida, protocoloCancelamento)));
    });
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        // The list has no notes in it, yet both are reported: the query finds the notes to check
        // by itself.
        auto l = lista(EmpresaNormal, {});
        EXPECT_TRUE(dm->ConsultarSituacaoNFe(*l));
        EXPECT_TRUE(obs.textos.contains(QStringLiteral("cancelada")));
        EXPECT_TRUE(obs.textos.contains(QStringLiteral("CHAVE INVÁLIDA / SEM XML")));
        // In the second round the stub answers with the protocol ending in 9999, but the column
        // must still hold the 9001 of the first.
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_nprot"), gerada), QStringLiteral("135260000009001"));
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_dhrecbto"), gerada), QStringLiteral("2026-12-11 07:00:00"));
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), gerada), QStringLiteral("135260000000777"));
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_nprot"), semChave), QString());
        protocoloCancelamento = QStringLiteral("135260000009999");   // a second answer does not overwrite the first
    }
    // an answer about another key changes nothing
    ExecutarComando(QStringLiteral("update nfe set nfe_infcanc_nprot = null, nfe_infprot_nprot = null where nfenfcod = :0"), gerada);
    // Changes the last of the 44 digits, a 1 to 2 and anything else to 1, so the key keeps its
    // length but is certain to differ. The columns were cleared just before, so a wrong write
    // would be visible.
    chaveRespondida = QString(chave).replace(43, 1, chave.at(43) == QLatin1Char('1') ? QStringLiteral("2") : QStringLiteral("1"));
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {});
    // A reply about the wrong key is logged and ignored; the query as a whole still returns true.
    EXPECT_TRUE(dm->ConsultarSituacaoNFe(*l));
    EXPECT_TRUE(obs.textos.join(QLatin1Char('\n')).contains(QStringLiteral("respondeu sobre outra chave")));
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_nprot"), gerada), QString());
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), gerada), QString());
}

// Emission type 4 takes a reason and a start time, where the other tests pass 0, an empty text and
// a null date. The note is built and signed, and no service is called, not even the status one.
TEST_F(EnvioNFeTest, FSDAConstroiEAssinaSemEnviar)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    const int nota = InserirNota(EmpresaNormal, Cliente, 2830, {{27101, QStringLiteral("000")}});
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {nota});
    EXPECT_TRUE(dm->EnviarNFe(*l, 4, QStringLiteral("Falha de comunicação com a SEFAZ"), QDateTime::currentDateTime(), false));
    ASSERT_EQ(dm->notas().size(), 1);
    EXPECT_TRUE(dm->notas().first().xml.contains("<Signature"));
    EXPECT_TRUE(stub.servicosPedidos.isEmpty());
}

TEST_F(EnvioNFeTest, NotaEmEnvioPorOutraEstacaoERecusadaSemTransmitir)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
    const int nota = InserirNota(EmpresaNormal, Cliente, 2840, {{27101, QStringLiteral("000")}});
    // another station is in the middle of sending it: its row is locked
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_envio"));
    // The lock taken by "for update" lasts as long as this transaction, so it has to stay open
    // until the send has returned.
    outra->iniciarTransacao();
    TConsulta trava(QStringLiteral("select nfenfcod from nfe where nfenfcod = :0 for update"), outra.get());
    trava.definirParametros(QVariantList{nota});
    trava.abrir();

    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {nota});
    // The lock is released further down in this same thread, so a send that simply waited for it
    // would not get past this call. It must notice the lock and refuse.
    EXPECT_FALSE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false));
    EXPECT_TRUE(obs.textos.join(QLatin1Char('\n')).contains(QStringLiteral("está sendo enviada por outra estação")));
    // The refusal comes before any contact with the authority, and the empty key below shows that
    // the note was not generated either.
    EXPECT_TRUE(stub.servicosPedidos.isEmpty());
    EXPECT_EQ(colunaNFe(QStringLiteral("nfechave"), nota), QString());
    outra->cancelarTransacao();
}
