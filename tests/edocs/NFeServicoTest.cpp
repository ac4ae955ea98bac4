// The NF-e of service invoices against a scripted authority on 127.0.0.1: the note built from
// the service query with its ISSQN group, archived and keyed on its nfeserv row; sent with the
// row locked, the note's own protocol recorded, the processed note archived, the DANFE saved
// and the invoice settled; the refusals that record nothing; the status query; the window.
#include "NFeTeste.h"
#include "ServidorSefazStub.h"

#include "finance/titles/model/ServicoEfetivacao.h"
#include "finance/titles/model/ServicoMarcarComoEfetivada.h"
#include "edocs/nfe/DanfeNFe.h"
#include "edocs/nfe/FormPVServSefaz.h"
#include "edocs/nfe/LeitorNFe.h"
#include "edocs/nfe/ServicoPVServNFe.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "sales/invoicing/ServicoPVServ.h"

#include <QDirIterator>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Replies that carry a body go out with the SOAP 1.2 media type through this helper; the time-out
// case is the one that uses RespostaStub::silencio() instead.
RespostaStub soapServico(const QByteArray &corpo) { return RespostaStub::texto(corpo, "application/soap+xml"); }

// The search goes into subfolders because the archive path depends on the company, the year and
// the month. The iterator promises no order, so callers check the number of files or filter by a
// name that matches a single one.
QStringList arquivosServicoSob(const QString &pasta, const QString &filtro)
{
    QStringList r;
    QDirIterator it(pasta, {filtro}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
}

// The final "-" sends the text to standard output. If pdftotext cannot start or the PDF is
// missing, the result is empty text, so the callers' contains() checks fail instead of passing by
// accident.
QString textoPdfServico(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A column name cannot be bound as a parameter, so it is spliced in, while the code is bound. The
// coalesce turns null into '', and Qt compares that equal to QString(); comparing with QString()
// therefore means null or empty alike. It suits text columns, since PostgreSQL would reject '' for
// a numeric or date one.
QString colunaNFeServ(const QString &coluna, int servcod)
{
    // the column name is one of this file's fixed texts
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(%1, '') from nfeserv where nfeservservcod = :0").arg(coluna), servcod));
}

} // namespace

// Adds to the base fixture what service invoices need: an operation, two services, a payment type,
// an automatic cash box and the settlement hooks. A typical test scripts the stub, writes the ini,
// inserts and bills an invoice, then generates and sends through criarServico.
class NFeServicoTest : public NFeTeste {
protected:
    static constexpr int OpServico = 27601;
    static constexpr int Caixa = 27901;

    void SetUp() override
    {
        // The base set-up comes first because it inserts the conf row of company 27001, which the
        // update below changes.
        NFeTeste::SetUp();
        QDir().mkpath(pastaPdf());
        // This is a global, so TearDown puts it back to 0 and it does not carry over to tests of
        // other fixtures. 27030 is one of the partners inserted by criarBase.
        ParceiroUsuarioLogado = 27030;
        // These statements run for every test. The inserts tolerate rows that are already there,
        // while the update must be repeated because gtest builds a new fixture, with its own
        // folder, for each test.
        for (const QString &sql :
             {QStringLiteral("update conf set conf_dir_arq_pdf = '%1', confcxefetautomatica = 27901 where confempparcod = 27001").arg(pastaPdf()),
              QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnfnat, opnftopnfcod, opnfcpr) values "
                             "(27601, 'PRESTAÇÃO DE SERVIÇO', 'SE', 'C', 'S', 'SE', 'S') on conflict do nothing"),
              QStringLiteral("insert into proserv (proservcod, proservdes, proservncm) values (27701, 'MANUTENÇÃO DE CÂMARA FRIA', ''), "
                             "(27702, 'VISITA TÉCNICA', '00') on conflict do nothing"),
              QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom) values (27801, 'CARTEIRA', 'CA', 'S') on conflict do nothing"),
              QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (27901, 27001, 'AUTOMATICO', 'CAIXA') on conflict do nothing")})
            ExecutarComando(sql);
        // Settling takes two steps: the first receives the cash box and the data source of the
        // titles, the second marks the invoice with its date. Neither lambda captures anything, so
        // both stay valid after this fixture is destroyed, and TearDown has nothing to undo here.
        DefinirEfetivacaoServico([](int caixa, TFonteDados *p) { TServicoEfetivacaoComContas(OrigemServico).EfetivarSemBaixa(caixa, 0, p); },
                                 [](int servcod, const QDateTime &data) { TServicoMarcarComoEfetivada().Marcar(OrigemServico, servcod, data); });
    }
    void TearDown() override
    {
        ParceiroUsuarioLogado = 0;
        NFeTeste::TearDown();
    }
    QString pastaPdf() const { return pasta.filePath(QStringLiteral("pdf")); }
    // The stub must already exist, as its address goes into the ini, and the tests call this
    // before criarServico hands that ini to the service.
    void configurar(const ServidorSefazStub &stub, int tempoLimite = 3000)
    {
        escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")},
                     {QStringLiteral("WebService/URL"), stub.base()},
                     {QStringLiteral("WebService/TimeOut"), QString::number(tempoLimite)}});
    }
    // An open service invoice of two services (100.00 + 50.00) in two instalments; its code.
    static int InserirServico(int numero, const QString &cstPis = QStringLiteral("01"))
    {
        // The total of 150 has to match both the items (100 + 50) and the instalments (75 + 75).
        // The number passed in becomes the nNF of the note, which is how the tests recognise a
        // printed one.
        const int servcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into serv (servempparcod, servcliparcod, servopnfcod, servsta, servvltotal, servtipofrete, servnfnum, "
                           "servnfserie, servdtemi, servdtlanc, servcadhorario, servobs) values (27001, 27011, 27601, 'AA', 150, '9', :0, '1', "
                           "date '2026-12-10', date '2026-12-10', timestamp '2026-12-10 09:30:00', 'CONTRATO 12/2026') returning servcod"),
            numero));
        // The amounts are stored already calculated: ISSQN at 5% gives 5 and 2.5, PIS 0.65 and
        // 0.33, COFINS 3 and 1.5. Their sums, 7.50, 0.98 and 4.50, are the totals expected in the
        // XML, so a change here must be carried over there. Both items share the PIS/COFINS CST,
        // so one bad value spoils the whole note.
        ExecutarComando(QStringLiteral(
                            "insert into servi (serviservempparcod, serviservcod, serviproservcod, serviqtde, servivltotal, servicfopcod, "
                            "servibasecalc, servialiqissqn, servivlissqn, servicstpiscofinscod, servialiqpis, servivlpis, servialiqcofins, "
                            "servivlcofins, serviobs) values "
                            "(27001, :0, 27701, 1, 100, 5933, 100, 5, 5, :1, 0.65, 0.65, 3, 3, 'TROCA DO COMPRESSOR'), "
                            "(27001, :0, 27702, 2, 50, 5933, 50, 5, 2.5, :1, 0.65, 0.33, 3, 1.5, '')"),
                        {servcod, cstPis});
        // Two instalments are the reason a settled invoice reads "E,E" in the checks below.
        ExecutarComando(QStringLiteral("insert into servplpg (servplpgpvcod, servplpgparc, servplpgtccod, servplpgv, servplpgdtvenc) values "
                                       "(:0, 1, 27801, 75, date '2027-01-10'), (:0, 2, 27801, 75, date '2027-02-10')"),
                        servcod);
        return servcod;
    }
    static void Faturar(int servcod)
    {
        // Only the address of this variable is used, as the owner of the transaction; being
        // static, it is the same address on each call. Billing has to precede GerarXML, which
        // refuses an invoice that has no NF-e record.
        static const char dono = 0;
        TControleTransacao::Executar(&dono, [&] { TServicoPVServFaturar(servcod).Faturar(); });
    }
    // Returns a service ready for GerarXML, Enviar or Consultar. The log list is kept by pointer,
    // so it has to outlive the service; the tests declare it first for that reason. With a null
    // log the messages are dropped.
    std::unique_ptr<TServicoPVServNFe> criarServico(int servcod, QStringList *log = nullptr)
    {
        auto s = std::make_unique<TServicoPVServNFe>(arquivoIni());
        s->DefinirArmazemCertificados(TArmazemCertificados(pastaCertificados(), SenhaPar(senha)));
        // Replaces the printer with a recorder that adds two numbers per print, the note and its
        // copies: one copy of note 502 leaves {502, 1}.
        s->DefinirImpressoraDanfe([this](const TNotaNFe &n, const TDadosDanfe &, int copias) { impressas << n.ide.nNF << copias; });
        // The kind of message goes before its text, so kind 3 with "Arquivo Gerado" is logged as
        // "3:Arquivo Gerado".
        s->OnMensagem = [log](const QString &t, int k) {
            if (log) *log << QStringLiteral("%1:%2").arg(k).arg(t);
        };
        s->Configurar();
        s->CodigoServico = servcod;
        return s;
    }
    // Returns the message of the Excecao thrown by f, or empty text when nothing is thrown, so a
    // check for a given text also proves that the call failed. Exceptions of other types pass
    // through and fail the test.
    static QString Erro(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
    // The authority answering with a receipt and then one protocol of that status per key.
    static void autorizarTudo(ServidorSefazStub &stub, int cStat = 100)
    {
        // The sending flow asks for the service status, then delivers the batch, then fetches the
        // result by receipt; each step needs its own script.
        stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soapServico(ServidorSefazStub::Status(107)); });
        stub.definir(QStringLiteral("NFeAutorizacao4"),
                     [](const QByteArray &) { return soapServico(ServidorSefazStub::Recibo(QStringLiteral("351000000000009"))); });
        // The key is read when the request arrives, not when the script is set, because the stub
        // knows it only after the batch was delivered. value(0) yields empty text instead of
        // failing if no key was received.
        stub.definir(QStringLiteral("NFeRetAutorizacao4"), [&stub, cStat](const QByteArray &) {
            return soapServico(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                       {ServidorSefazStub::Protocolo(stub.chavesRecebidas.value(0), cStat,
                                                                                     QStringLiteral("135260000000501"))}));
        });
    }
    // A flat list of pairs, note number then copies, in printing order.
    QList<int> impressas;
};

// Covers generation alone, with no authority running: the record, the archived file and the XML
// content are all checked after a single GerarXML.
TEST_F(NFeServicoTest, GerarMontaNotaComISSQNArquivaEGravaAChave)
{
    escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")}});
    const int servcod = InserirServico(501);
    Faturar(servcod);
    QStringList log;
    auto s = criarServico(servcod, &log);
    s->GerarXML();
    ASSERT_EQ(s->notas().size(), 1);
    const TNotaNFe &n = s->notas().first();
    EXPECT_EQ(log.last(), QStringLiteral("3:Arquivo Gerado"));
    // Signing has to come before validation because the NF-e schema requires the Signature
    // element.
    EXPECT_LT(log.indexOf(QStringLiteral("0:Assinando...")), log.indexOf(QStringLiteral("0:Validando...")));
    // The column keeps the Id with its "NFe" prefix, not the bare 44-digit key; tests that need
    // the key itself cut the first three characters.
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeservchave"), servcod), n.Id);
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_xml_id"), servcod), n.Id);
    EXPECT_TRUE(colunaNFeServ(QStringLiteral("nfeserv_texto_xml"), servcod).contains(QStringLiteral("<Signature")));
    const QStringList arquivos = arquivosServicoSob(pastaInstalacao(), n.Id + QStringLiteral("-nfe.xml"));
    ASSERT_EQ(arquivos.size(), 1);
    // Year and month come from the issue date fixed in InserirServico, 10 December 2026, so the
    // path does not depend on the day the test runs.
    EXPECT_TRUE(arquivos.first().contains(QStringLiteral("/XML_AUTOMATICO/27001/2026/Dezembro/")));
    QFile f(arquivos.first());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    // Validation is done on the bytes read from disk, so it covers what was archived and not just
    // the note in memory. An empty list means no schema errors.
    EXPECT_EQ(TValidadorXML::Validar(xml, QDir(pastaSchemas()).filePath(QStringLiteral("nfe_v4.00.xsd"))), QStringList());
    // First item: 100.00 at 5% gives 5.00. The municipality is the IBGE code that criarBase gives
    // the company's city, and cServico is the service's own code.
    EXPECT_TRUE(xml.contains("<ISSQN><vBC>100.00</vBC><vAliq>5.0000</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
                             "<cListServ>01.01</cListServ><indISS>1</indISS><cServico>27701</cServico>"));
    // Sums of the two items: 5.00 + 2.50 = 7.50 of ISS, 0.65 + 0.33 = 0.98 of PIS and 3.00 + 1.50
    // = 4.50 of COFINS. The competence date is the issue date.
    EXPECT_TRUE(xml.contains("<ISSQNtot><vServ>150.00</vServ><vBC>150.00</vBC><vISS>7.50</vISS><vPIS>0.98</vPIS><vCOFINS>4.50</vCOFINS>"
                             "<dCompet>2026-12-10</dCompet></ISSQNtot>"));
    EXPECT_TRUE(xml.contains("<vNF>150.00</vNF>"));
    // An item carries either ICMS or ISSQN. The closing bracket matters in this search: without it
    // the ICMSTot totals group would match as well.
    EXPECT_FALSE(xml.contains("<ICMS>"));
    // read back as the DANFE reads it
    const TNotaNFe lida = LerNotaNFe(xml);
    EXPECT_EQ(lida.Id, n.Id);
    EXPECT_EQ(lida.det.size(), 2);
    EXPECT_EQ(lida.total.vISS, Decimal::deTexto(u"7.50"));
    EXPECT_EQ(lida.ide.nNF, 501);

    // a second "Gerar" of the same invoice keeps its key
    auto s2 = criarServico(servcod);
    // This is a new service object, so an equal Id cannot come from the memory of the first one.
    s2->GerarXML();
    EXPECT_EQ(s2->notas().first().Id, n.Id);
}

// The successful path from end to end: a sent note leaves its protocol in the record, a processed
// file, a PDF, one print and settled instalments.
TEST_F(NFeServicoTest, EnviarAutorizadaGravaOProtocoloDaNotaImprimeEEfetiva)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    autorizarTudo(stub);
    const int servcod = InserirServico(502);
    Faturar(servcod);
    QStringList log;
    auto s = criarServico(servcod, &log);
    s->GerarXML();
    s->Enviar();
    const TNotaNFe &n = s->notas().first();
    // Problems the stub found in the requests are joined into the failure message, so a broken
    // request shows its cause.
    EXPECT_TRUE(stub.errosPedido.isEmpty()) << stub.errosPedido.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stub.chavesRecebidas, QStringList{n.chave()});
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_nprot"), servcod), QStringLiteral("135260000000501"));
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_cstat"), servcod), QStringLiteral("100"));
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_msg"), servcod), QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_dhrecbto"), servcod), QStringLiteral("2026-12-10 10:05:00"));
    // The batch delivery answered with receipt 351000000000009, so a number ending in 1 shows that
    // the recorded one was taken from the later answer.
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_recibo"), servcod), QStringLiteral("351000000000001"));   // the return's
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_id"), servcod), QStringLiteral("ID135260000000501"));
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_veraplic"), servcod), QStringLiteral("STUB-1"));
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_digval"), servcod), QStringLiteral("ZGlnZXN0"));
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_tpamb"), servcod), QStringLiteral("2"));
    EXPECT_EQ(arquivosServicoSob(pastaInstalacao(), n.Id + QStringLiteral("-procNFe.xml")).size(), 1);
    EXPECT_EQ(impressas, (QList<int>{502, 1}));
    // The PDF is named after the bare key, while the XML files use the Id with its prefix.
    const QString texto = textoPdfServico(QDir(pastaPdf()).filePath(n.chave() + QStringLiteral("-nfe.pdf")));
    EXPECT_TRUE(texto.contains(ChaveFormatadaDanfe(n.chave()))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CÁLCULO DO ISSQN")));
    EXPECT_TRUE(texto.contains(QStringLiteral("135260000000501")));
    // settled on the automatic cash box
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cprpgsta, ',' order by cprpgcod) from cprpg "
                                                        "join cpr on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod where cprservcod = :0"),
                                         servcod)),
              QStringLiteral("E,E"));
    EXPECT_GT(ValorInteiro(SelecionarValor(QStringLiteral("select servefetusuparcod from serv where servcod = :0"), servcod)), 0);

    // an authorised note is never sent again
    const int pedidos = stub.servicosPedidos.size();
    EXPECT_TRUE(Erro([&] { s->Enviar(); }).contains(QStringLiteral("já foi autorizada")));
    EXPECT_EQ(stub.servicosPedidos.size(), pedidos);
}

// Each case breaks the exchange at a different point, and all of them must leave the same result:
// no protocol, no PDF, no print and no settlement. To add a case, give it a script and the text
// expected in the log or in the error.
TEST_F(NFeServicoTest, FalhasDaSefazENotasNaoAutorizadasNaoGravamNada)
{
    struct Caso {
        const char *nome;
        // Looked up in the log and the thrown message joined together, so a case need not say
        // which of the two reports the failure.
        const char *linha;
        // Receives the stub as an argument because the loop creates a new one for each case.
        std::function<void(ServidorSefazStub &)> roteiro;
    };
    // Needed by cases that must get past the status query; the first two cases fail there and
    // script nothing further.
    const auto status107 = [](ServidorSefazStub &s) {
        s.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soapServico(ServidorSefazStub::Status(107)); });
    };
    // Needed by cases that must reach the return query, which happens only after a receipt.
    const auto recibo = [](ServidorSefazStub &s) {
        s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soapServico(ServidorSefazStub::Recibo(QStringLiteral("1"))); });
    };
    const QList<Caso> casos = {
        {"serviço paralisado", "STATUS: ",
         [](ServidorSefazStub &s) {
             s.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soapServico(ServidorSefazStub::Status(108)); });
         }},
        {"tempo esgotado", "STATUS: ",
         [](ServidorSefazStub &s) { s.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return RespostaStub::silencio(); }); }},
        {"resposta malformada", "ENVIAR:",
         [&](ServidorSefazStub &s) {
             status107(s);
             // Cut off in the middle of a closing tag, so the body cannot be parsed even though a
             // 104 is readable in it.
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soapServico("<retEnviNFe><cStat>104</cStat"); });
         }},
        {"lote rejeitado 225", "ENVIAR:",
         [&](ServidorSefazStub &s) {
             status107(s);
             // The batch itself is refused, so there is no protocol for any note. In the next case
             // the batch is processed with 104 and the 225 belongs to the note's protocol.
             s.definir(QStringLiteral("NFeAutorizacao4"),
                       [](const QByteArray &) { return soapServico(ServidorSefazStub::Lote(QStringLiteral("retEnviNFe"), 225, {})); });
         }},
        {"retorno com a nota rejeitada", "RETORNO: 225",
         [&](ServidorSefazStub &s) {
             status107(s);
             recibo(s);
             s.definir(QStringLiteral("NFeRetAutorizacao4"), [&s](const QByteArray &) {
                 return soapServico(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                            {ServidorSefazStub::Protocolo(s.chavesRecebidas.value(0), 225, QString())}));
             });
         }},
        {"nota denegada", "RETORNO: 302",
         [&](ServidorSefazStub &s) {
             status107(s);
             recibo(s);
             // Unlike a rejection, a denial comes with a protocol number. Sending must still
             // record nothing, neither as authorisation nor as denial; the query test further down
             // is where a denial gets recorded.
             s.definir(QStringLiteral("NFeRetAutorizacao4"), [&s](const QByteArray &) {
                 return soapServico(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                            {ServidorSefazStub::Protocolo(s.chavesRecebidas.value(0), 302, QStringLiteral("135260000000502"))}));
             });
         }},
    };
    // Incremented before use, so the six cases take numbers 511 to 516, clear of those used by the
    // other tests.
    int numero = 510;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new stub per case keeps chavesRecebidas.value(0) pointing at this case's own key. The
        // lower time-out makes the silent case end sooner.
        ServidorSefazStub stub(pastaSchemas());
        configurar(stub, 1500);
        c.roteiro(stub);
        const int servcod = InserirServico(++numero);
        Faturar(servcod);
        QStringList log;
        auto s = criarServico(servcod, &log);
        s->GerarXML();
        const QString erro = Erro([&] { s->Enviar(); });
        const QString tudo = log.join(QLatin1Char('\n')) + QLatin1Char('\n') + erro;
        EXPECT_TRUE(tudo.contains(QString::fromUtf8(c.linha))) << tudo.toStdString();
        EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_nprot"), servcod), QString());
        EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infdeneg_nprot"), servcod), QString());
        EXPECT_TRUE(QDir(pastaPdf()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(impressas.isEmpty());
        // servefetusuparcod above zero marks a settled invoice; the successful send checks the
        // same column the other way round.
        EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from serv where servcod = :0 and servefetusuparcod > 0"), servcod)), 0);
    }
}

// The stub would authorise anything here, so a request that slipped out would succeed and be
// counted. The final check on servicosPedidos covers the whole test.
TEST_F(NFeServicoTest, RecusasAntesDeQualquerEnvio)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    autorizarTudo(stub);
    // a PIS CST outside the layout: the message, nothing archived nor keyed
    const int cstRuim = InserirServico(521, QStringLiteral("77"));
    Faturar(cstRuim);
    auto s = criarServico(cstRuim);
    // Billing accepts the bad CST; it is refused only when the XML is built. The text is compared
    // whole, line break included.
    EXPECT_EQ(Erro([&] { s->GerarXML(); }), QStringLiteral("Erro ao encontrar o valor do CST PIS\r\nValor Buscado : 77"));
    // The filter takes any XML at all, so a half-built file left behind would also be caught.
    EXPECT_TRUE(arquivosServicoSob(pastaInstalacao(), QStringLiteral("*.xml")).isEmpty());
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeservchave"), cstRuim), QString());
    // "Enviar" without "Gerar": nothing leaves
    EXPECT_TRUE(Erro([&] { s->Enviar(); }).contains(QStringLiteral("use \"Gerar XML\" antes de enviar")));
    // an invoice never billed has no NF-e record: no key, no file kept as generated
    const int aberta = InserirServico(522);
    // This invoice skips Faturar on purpose, so GerarXML finds no nfeserv row to hold the key.
    auto a = criarServico(aberta);
    EXPECT_TRUE(Erro([&] { a->GerarXML(); }).contains(QStringLiteral("não tem seu registro de NF-e")));
    // The note must not stay in memory after the refusal, or a later Enviar would have something
    // to send.
    EXPECT_TRUE(a->notas().isEmpty());
    EXPECT_EQ(Erro([&] { a->Consultar(); }), QStringLiteral("CHAVE INVÁLIDA / SEM XML"));
    EXPECT_TRUE(stub.servicosPedidos.isEmpty());
}

// The row lock is what keeps two stations from sending the same note, so the test holds it from a
// second connection and then lets it go.
TEST_F(NFeServicoTest, NotaEmEnvioPorOutraEstacaoERecusadaESefazNaoRecebeAChave)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    autorizarTudo(stub);
    const int servcod = InserirServico(531);
    Faturar(servcod);
    auto s = criarServico(servcod);
    s->GerarXML();
    {
        // A separate connection is required, as a session never conflicts with its own row locks.
        // The lock lasts until that transaction ends.
        auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_servico"));
        outra->iniciarTransacao();
        TConsulta trava(QStringLiteral("select nfeservservcod from nfeserv where nfeservservcod = :0 for update"), outra.get());
        trava.definirParametros(QVariantList{servcod});
        trava.abrir();
        // The refusal has to come at once. This same thread releases the lock a few lines below,
        // so a send that waited for it would never return.
        EXPECT_TRUE(Erro([&] { s->Enviar(); }).contains(QStringLiteral("está sendo enviada por outra estação")));
        EXPECT_TRUE(stub.servicosPedidos.isEmpty());
        // Ending the other transaction frees the row, and the same service object can then send
        // without generating again.
        outra->cancelarTransacao();
    }
    s->Enviar();
    // A single key shows that the refused attempt delivered nothing.
    EXPECT_EQ(stub.chavesRecebidas.size(), 1);
}

// Both notes are generated but never sent, so whatever is recorded comes from the query's answer
// alone.
TEST_F(NFeServicoTest, ConsultaGravaDenegacaoECancelamentoUmaVezSemEfetivar)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    const int denegada = InserirServico(541), cancelada = InserirServico(542);
    // Maps a bare key to its status. Only the denied note is listed; any other key gets the
    // default 0 and is answered as cancelled.
    QHash<QString, int> situacao;
    QString protocolo = QStringLiteral("135260000000601");
    stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&](const QByteArray &pedido) {
        // Takes what lies between the tags: "<chNFe>123</chNFe>" gives 123.
        const QString chave = QString::fromUtf8(pedido).section(QStringLiteral("<chNFe>"), 1).section(QStringLiteral("</chNFe>"), 0, 0);
        if (situacao.value(chave) == 302)
            return soapServico(ServidorSefazStub::Consulta(chave, 302, ServidorSefazStub::Protocolo(chave, 302, protocolo)));
        // A cancelled note brings two numbers, its original authorisation and the cancellation
        // event, and each has its own columns.
        return soapServico(ServidorSefazStub::Consulta(chave, 101, ServidorSefazStub::Protocolo(chave, 100, QStringLiteral("135260000000700")),
                                                       ServidorSefazStub::Cancelamento(chave, protocolo)));
    });
    for (int servcod : {denegada, cancelada}) {
        Faturar(servcod);
        criarServico(servcod)->GerarXML();
    }
    // The request carries the key without "NFe", so the prefix is cut before using it in the map.
    // This can only be done after GerarXML has stored the key.
    situacao.insert(colunaNFeServ(QStringLiteral("nfeservchave"), denegada).mid(3), 302);
    // The first round records protocol 601; the number then changes to 999, and the second round
    // must still find 601 in the columns.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        for (int servcod : {denegada, cancelada}) {
            QStringList log;
            criarServico(servcod, &log)->Consultar();
            EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("Status: "))) << log.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infdeneg_nprot"), denegada), QStringLiteral("135260000000601"));
        EXPECT_TRUE(colunaNFeServ(QStringLiteral("nfeserv_infdeneg_dhrecbto"), denegada).startsWith(QStringLiteral("2026-12-10 10:05:0")));
        // A denial fills only its own columns, whereas the cancelled note keeps its authorisation
        // as well.
        EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_nprot"), denegada), QString());
        EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infcanc_nprot"), cancelada), QStringLiteral("135260000000601"));
        EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_nprot"), cancelada), QStringLiteral("135260000000700"));
        protocolo = QStringLiteral("135260000000999");   // a later answer does not overwrite the first
    }
    // neither is settled
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cprpg join cpr on cprpgcprcod = cprcod "
                                                          "and cprpgcprempparcod = cprempparcod where cprservcod in (:0, :1) and cprpgsta = 'E'"),
                                           {denegada, cancelada})),
              0);
}

// The query of an authorised service note whose answer carries the cancellation event of
// another key: the event is reported and ignored, the note's own authorisation is recorded and
// the note is settled as any authorised one.
TEST_F(NFeServicoTest, ConsultaIgnoraCancelamentoDeOutraChave)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    const int servcod = InserirServico(543);
    Faturar(servcod);
    criarServico(servcod)->GerarXML();
    const QString chave = colunaNFeServ(QStringLiteral("nfeservchave"), servcod).mid(3);
    // Changes only the last of the 44 digits, to 2 if it was 1 and to 1 otherwise. The result
    // always differs from the real key yet keeps its length, so only a full comparison can tell
    // them apart.
    const QString outra = QString(chave).replace(43, 1, chave.at(43) == QLatin1Char('1') ? QStringLiteral("2") : QStringLiteral("1"));
    stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&](const QByteArray &) {
        return soapServico(ServidorSefazStub::Consulta(chave, 100, ServidorSefazStub::Protocolo(chave, 100, QStringLiteral("135260000000710")),
                                                       ServidorSefazStub::Cancelamento(outra, QStringLiteral("135260000000611"))));
    });
    QStringList log;
    criarServico(servcod, &log)->Consultar();
    EXPECT_TRUE(log.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("A SEFAZ informou um cancelamento da chave %1, que não é a consultada (%2); ele foi ignorado.").arg(outra, chave)))
        << log.join(QLatin1Char('\n')).toStdString();
    // Both columns are checked so that not even the date of the foreign event is kept.
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infcanc_nprot"), servcod), QString());
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infcanc_dhrecbto"), servcod), QString());
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_nprot"), servcod), QStringLiteral("135260000000710"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cprpgsta, ',' order by cprpgcod) from cprpg "
                                                        "join cpr on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod where cprservcod = :0"),
                                         servcod)),
              QStringLiteral("E,E"));
}

// Drives the window by its buttons in the order a user might: send too early, generate, send,
// print again.
TEST_F(NFeServicoTest, JanelaFaturaUmaVezMostraErroEmVermelhoEAcrescentaOLogDoDia)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    autorizarTudo(stub);
    const int servcod = InserirServico(551);
    // The log is appended to and named by day, so lines from an earlier run could satisfy the
    // checks at the end.
    QFile::remove(ArquivoLogNFeServico(QDate::currentDate()));
    TFormPVServSefaz janela(servcod, nullptr, arquivoIni());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("NF - e"));
    // The window holds its own service, so the certificates and the recording printer are set on
    // it directly, as criarServico does for the others.
    janela.Servico.DefinirArmazemCertificados(TArmazemCertificados(pastaCertificados(), SenhaPar(senha)));
    janela.Servico.DefinirImpressoraDanfe([this](const TNotaNFe &n, const TDadosDanfe &, int c) { impressas << n.ide.nNF << c; });
    // sending before generating: billed, then one red line; the log file gets it
    janela.bbEnviar->click();
    // The click billed the invoice, from 'AA' to 'FT', even though the send itself was refused.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0"), servcod)).trimmed(), QStringLiteral("FT"));
    EXPECT_TRUE(janela.RichEdit1->toHtml().contains(QStringLiteral("#ff0000")));
    // All three buttons must be usable again after an error, or the user could not go on to
    // generate.
    EXPECT_TRUE(janela.bbEnviar->isEnabled() && janela.bbGerarXml->isEnabled() && janela.bbFechar->isEnabled());
    janela.bbGerarXml->click();
    EXPECT_TRUE(janela.RichEdit1->toPlainText().contains(QStringLiteral("Arquivo Gerado"))) << janela.RichEdit1->toPlainText().toStdString();
    // One title holds both instalments, so a count of 2 would mean that the second click billed
    // again.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprservcod = :0"), servcod), 1);   // billed once
    janela.bbEnviar->click();
    EXPECT_EQ(colunaNFeServ(QStringLiteral("nfeserv_infprot_nprot"), servcod), QStringLiteral("135260000000501"));
    EXPECT_EQ(impressas, (QList<int>{551, 1}));
    janela.bbImprimir->click();
    // Printing again adds a second pair, with no new send needed.
    EXPECT_EQ(impressas, (QList<int>{551, 1, 551, 1}));
    // the day's file keeps both sends
    QFile f(ArquivoLogNFeServico(QDate::currentDate()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(f.readAll());
    // This refusal came from the first click and the protocol from a later one, so finding both
    // proves that the file is not rewritten.
    EXPECT_TRUE(conteudo.contains(QStringLiteral("use \"Gerar XML\" antes de enviar")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Protocolo.:135260000000501")));
}
