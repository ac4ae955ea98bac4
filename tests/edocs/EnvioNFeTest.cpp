// The counter NF-e sent to the authority (a scripted stub on 127.0.0.1): answers matched by
// key, authorisations and denials recorded, the processed note archived, the DANFE saved and
// read back; failures that record nothing; the status query and its single writes.
#include "NFeTeste.h"
#include "ServidorSefazStub.h"

#include "edocs/nfe/DanfeNFe.h"
#include "edocs/nfe/ServicoSefazNFe.h"
#include "edocs/xml/ArvoreXML.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/business/HistoricoNF.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"

#include <QDirIterator>
#include <QSslConfiguration>
#include <QSslKey>
#include <QFile>

namespace {

// Extracts the text of a PDF with the pdftotext tool; the "-" argument sends it to standard output
// and -layout keeps the printed columns. If the tool cannot start, fails or passes 60 seconds, no
// error is raised here: the text comes back empty or cut short, and it is the caller's contains()
// checks that fail.
QString textoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Collects full paths from every level below the folder, so callers need not know in which month
// folder a note was archived. The order is whatever the file system gives, so take first() only
// where a single match is expected. A folder that does not exist gives an empty list.
QStringList arquivosSob(const QString &pasta, const QString &filtro)
{
    QStringList r;
    QDirIterator it(pasta, {filtro}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
}

// Reads one column of the note's nfe row as text. The coalesce turns null into an empty string, so
// comparing with QString() accepts both and cannot tell a null column from a blank one.
QString colunaNFe(const QString &coluna, int nfcod)
{
    // the column name is one of this file's fixed texts
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(%1, '') from nfe where nfenfcod = :0").arg(coluna), nfcod));
}

// Gives a body the SOAP content type. The body is passed as it is, which lets the failure tests
// send broken XML through the same helper.
RespostaStub soap(const QByteArray &corpo) { return RespostaStub::texto(corpo, "application/soap+xml"); }

// The invoice's status and how many "IM" rows its history holds.
QString situacaoNota(int nfcod) { return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(nfsta, '') from nf where nfcod = :0"), nfcod)); }
// History rows in nfs are tied to the invoice by company, partner code, number and series, not by
// nfcod, hence the four-column join. The count tells one printed mark from two, which the status
// in nf cannot do because it reads "IM" in both cases.
int linhasImpressa(int nfcod)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfparcod = nfparcod "
                                                       "and nfsnfnum = nfnum and nfsnfserie = nfserie where nfcod = :0 and nfsnfsta = 'IM'"),
                                        nfcod));
}

// True only when the program ended by itself, within 60 seconds, with exit code 0. If openssl is
// not installed waitForFinished returns false, so the caller sees the same result as for a failed
// command.
bool openssl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that is absent or holds no certificate gives a null certificate instead of an error, so
// callers test isNull() before going on.
QSslCertificate lerCertificado(const QString &arquivo)
{
    const auto lista = QSslCertificate::fromPath(arquivo);
    return lista.isEmpty() ? QSslCertificate() : lista.first();
}

// A throwaway authority for the stub's TLS: a CA and the server certificate of 127.0.0.1
// signed by it.
struct CertificadosTls {
    // ca is what a client has to trust; servidor is what the stub presents and is signed by ca.
    QSslCertificate ca, servidor;
    // Private key of servidor. The authority's own key is used only on disk, to sign, and is not
    // loaded.
    QSslKey chave;
};

// Runs openssl three times, each run needing files from the one before: a self-signed CA, a key
// and request for the server, and that request signed by the CA. Any failure leaves the
// certificates and the key null, which the caller must check. The certificates last two days,
// enough for a test run since they are made anew each time.
CertificadosTls gerarCertificadosTls(const QString &pasta)
{
    QDir().mkpath(pasta);
    auto f = [&](const char *n) { return QDir(pasta).filePath(QString::fromLatin1(n)); };
    // The subject alternative name ties the certificate to the IP address the client connects to.
    // Signing a request does not by itself carry extensions over, so the name is given to the
    // signing step in this small file.
    QFile ext(f("ext.cnf"));
    if (ext.open(QIODevice::WriteOnly)) ext.write("subjectAltName=IP:127.0.0.1\n");
    // Closed before openssl runs, so the buffered line is already on disk when the third command
    // reads it.
    ext.close();
    // The && chain stops at the first command that fails, so a later step never works on a file
    // that was not produced.
    const bool ok =
        openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                 QStringLiteral("-keyout"), f("ca.key"), QStringLiteral("-out"), f("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=AC SEFAZ TESTE")}) &&
        openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                 f("srv.key"), QStringLiteral("-out"), f("srv.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}) &&
        openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), f("srv.csr"), QStringLiteral("-CA"), f("ca.pem"),
                 QStringLiteral("-CAkey"), f("ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), f("srv.pem"),
                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), f("ext.cnf")});
    CertificadosTls c;
    if (!ok) return c;
    c.ca = lerCertificado(f("ca.pem"));
    c.servidor = lerCertificado(f("srv.pem"));
    QFile k(f("srv.key"));
    if (k.open(QIODevice::ReadOnly)) c.chave = QSslKey(k.readAll(), QSsl::Rsa);
    return c;
}

// The process's trusted authorities with one more, while the object lives.
class ConfiancaTemporaria {
public:
    // The current configuration is copied into m_antes before it is changed. Qt uses the default
    // configuration for connections set up later and leaves open ones alone, so the object has to
    // exist before the client under test connects.
    explicit ConfiancaTemporaria(const QSslCertificate &ca) : m_antes(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration c = m_antes;
        c.addCaCertificate(ca);
        QSslConfiguration::setDefaultConfiguration(c);
    }
    // Puts back the whole saved configuration, not just the list of authorities: any other change
    // made to the default while the object lived is lost too. Nested objects must therefore end in
    // reverse order of creation, as scopes make them do.
    ~ConfiancaTemporaria() { QSslConfiguration::setDefaultConfiguration(m_antes); }

private:
    // The default configuration as it was before the extra authority was added.
    QSslConfiguration m_antes;
};

} // namespace

// Fixture for the transmission tests. It adds a PDF folder for the company to the base fixture and
// helpers to point the INI at a stub. The stub has to exist before configurar(), which needs its
// address, and the module that will talk to it is created after that.
class EnvioNFeTest : public NFeTeste {
protected:
    // The base fixture is prepared first because the update changes the company's existing conf
    // row. An update that matched no row would pass silently, and the DANFE files would then not
    // be found where the tests look for them.
    void SetUp() override
    {
        NFeTeste::SetUp();
        QDir().mkpath(pastaPdf());
        ExecutarComando(QStringLiteral("update conf set conf_dir_arq_pdf = :0 where confempparcod = :1"), {pastaPdf(), EmpresaNormal});
    }
    QString pastaPdf() const { return pasta.filePath(QStringLiteral("pdf")); }
    // Writes the INI so that requests go to the stub's address. Ambiente 1 in the INI goes with
    // tpAmb 2 in the answers: the tests expect 2 to be stored and a return marked 1 to be refused.
    // num_copias 2 is the number of copies that the printer callback receives in the batch test.
    void configurar(const ServidorSefazStub &stub, int tempoLimite = 3000)
    {
        escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")},
                     {QStringLiteral("WebService/URL"), stub.base()},
                     {QStringLiteral("WebService/TimeOut"), QString::number(tempoLimite)},
                     {QStringLiteral("DANFE/num_copias"), QStringLiteral("2")}});
    }
    // Inserts invoices 2801, 2802 and 2803 and returns their codes in that order. The elements of
    // a braced list are evaluated left to right, so position in the list matches the invoice
    // number; the middle invoice has two items.
    QList<int> tresNotas()
    {
        return {InserirNota(EmpresaNormal, Cliente, 2801, {{27101, QStringLiteral("000")}}),
                InserirNota(EmpresaNormal, Cliente, 2802, {{27102, QStringLiteral("000")}, {27101, QStringLiteral("020")}}),
                InserirNota(EmpresaNormal, Cliente, 2803, {{27101, QStringLiteral("000")}})};
    }
};

// Sends three invoices in one batch and checks that each one gets the result given for its own
// key. By position, invoice 2801 would receive the denial and 2803 an authorisation; by key, 2801
// and 2802 are authorised and 2803 is denied. It then follows each result into the database, the
// archive, the PDF and the printer.
TEST_F(EnvioNFeTest, LoteComProtocolosForaDeOrdemGravaCadaNotaPelaSuaChave)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
    stub.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("351000000000001"))); });
    // the return lists the protocols in reverse order: the third note is denied
    stub.definir(QStringLiteral("NFeRetAutorizacao4"), [&stub](const QByteArray &) {
        // The keys are read when the answer is built, not when the handler is defined, because
        // they exist only after the module has generated and sent the notes. value() gives an
        // empty key for a position that was not received, so a short batch shows up as a failed
        // check and not as a crash.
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
    // Stands for the printer and records number and copies for each call, so one list shows which
    // notes were printed, in what order and how many times.
    dm->DefinirImpressoraDanfe([&](const TNotaNFe &n, const TDadosDanfe &, int copias) { impressas << n.ide.nNF << copias; });
    auto l = lista(EmpresaNormal, notas);
    // One denied note does not make the transmission fail: the answer was processed for the whole
    // batch, so the result is still true.
    ASSERT_TRUE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();

    EXPECT_TRUE(stub.errosPedido.isEmpty()) << stub.errosPedido.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stub.chavesRecebidas.size(), 3);
    // The denied 2803 must not reach the printer; the other two come in list order, with the two
    // copies set in the INI.
    EXPECT_EQ(impressas, (QList<int>{2801, 2, 2802, 2}));
    // Stops the test here if the size is wrong, since the loop below indexes the list.
    ASSERT_EQ(dm->notas().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const TNotaNFe &n = dm->notas().at(i);
        SCOPED_TRACE(n.ide.nNF);
        EXPECT_EQ(colunaNFe(QStringLiteral("nfechave"), n.nfcod), n.Id);   // written as "Gerar" writes it
        EXPECT_EQ(arquivosSob(pastaInstalacao(), n.Id + QStringLiteral("-nfe.xml")).size(), 1);
        const QString pdf = QDir(pastaPdf()).filePath(n.chave() + QStringLiteral("-nfe.pdf"));
        if (i < 2) {
            // The stub gave ...001 to the first note and ...002 to the second although it listed
            // them last and middle, so i + 1 holds only when the answers are matched by key: i = 1
            // expects 135260000000002.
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
            // marked printed once: a second station marking it again writes nothing
            EXPECT_EQ(situacaoNota(n.nfcod), QStringLiteral("IM"));
            // The history is counted before and after the second marking. The status alone would
            // prove nothing, as it stays "IM" whether or not another row was written.
            EXPECT_EQ(linhasImpressa(n.nfcod), 1);
            // Marks the note directly, with a callback that agrees to everything, so a refusal
            // cannot come from the callback. The empty result means that no note was left to mark.
            EXPECT_TRUE(MarcarNotasImpressas({n.nfcod}, QString(), [](const QList<int> &) { return true; }).isEmpty());
            EXPECT_EQ(linhasImpressa(n.nfcod), 1);
            const QStringList proc = arquivosSob(pastaInstalacao(), n.Id + QStringLiteral("-procNFe.xml"));
            ASSERT_EQ(proc.size(), 1);
            QFile f(proc.first());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray xml = f.readAll();
            // Validates the archived file against the schema for processed notes; an empty list
            // means no validation errors. The next check ties the file to this note by its
            // protocol number, since a file with another note's protocol would also be valid.
            EXPECT_EQ(TValidadorXML::Validar(xml, QDir(pastaSchemas()).filePath(QStringLiteral("procNFe_v4.00.xsd"))), QStringList());
            EXPECT_TRUE(xml.contains(QStringLiteral("<nProt>13526000000000%1</nProt>").arg(i + 1).toUtf8()));
            const QString texto = textoPdf(pdf);
            EXPECT_TRUE(texto.contains(ChaveFormatadaDanfe(n.chave()))) << texto.toStdString();
            // The number is padded with zeros to nine digits, so 2801 is looked for as 000002801.
            EXPECT_TRUE(texto.contains(QStringLiteral("%1").arg(n.ide.nNF, 9, 10, QLatin1Char('0'))));
            EXPECT_TRUE(texto.contains(QStringLiteral("DISTRIBUIDORA NORMAL LTDA")));
            EXPECT_TRUE(texto.contains(n.total.vNF.paraTextoBR(2)));
        } else {
            // A denial goes into the nfe_infdeneg columns and leaves the authorisation columns
            // empty. The note is also not marked printed, gets no PDF and has no processed file,
            // although its signed XML was archived like the others.
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), n.nfcod), QString());
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infdeneg_nprot"), n.nfcod), QStringLiteral("135260000000003"));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infdeneg_dhrecbto"), n.nfcod), QStringLiteral("2026-12-10 10:05:02"));
            EXPECT_NE(situacaoNota(n.nfcod), QStringLiteral("IM"));
            EXPECT_EQ(linhasImpressa(n.nfcod), 0);
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_TRUE(arquivosSob(pastaInstalacao(), n.Id + QStringLiteral("-procNFe.xml")).isEmpty());
        }
    }
    // On the list, contains() and count() compare whole entries, so "confirmada" is counted only
    // where it is the full text. The checks on joined text further down look for a fragment
    // instead.
    EXPECT_TRUE(obs.textos.contains(QStringLiteral("denegada")));
    EXPECT_EQ(obs.textos.count(QStringLiteral("confirmada")), 2);
    EXPECT_TRUE(obs.textos.contains(QStringLiteral("Finalizado")));
    EXPECT_EQ(obs.textos.count(QStringLiteral("Definindo nota como impressa...")), 2);
    // the run ends clearing the note on screen
    EXPECT_EQ(obs.textos.last(), QString());

    // an authorised note is not sent again
    ObservadorGravador obs2;
    auto dm2 = criarModulo(&obs2);
    auto l2 = lista(EmpresaNormal, {notas.first()});
    // The only note in the list already has a protocol, so the call returns false. The stub still
    // holding three keys shows that the refusal came before anything was transmitted.
    EXPECT_FALSE(dm2->EnviarNFe(*l2, 0, QString(), QDateTime(), false));
    EXPECT_EQ(stub.chavesRecebidas.size(), 3);
    EXPECT_TRUE(obs2.textos.join(QLatin1Char('\n')).contains(QStringLiteral("já foi autorizada")));
}

// A DANFE printer that fails is reported; the protocol stays recorded and the note is marked
// printed all the same.
TEST_F(EnvioNFeTest, ImpressoraQueFalhaNaoDesfazOProtocolo)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
    stub.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("351000000000009"))); });
    stub.definir(QStringLiteral("NFeRetAutorizacao4"), [&stub](const QByteArray &) {
        // Answers with the single key received. The note is authorised, so whatever goes wrong
        // afterwards comes from the printer alone.
        return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                            {ServidorSefazStub::Protocolo(stub.chavesRecebidas.value(0), 100, QStringLiteral("135260000000009"))}));
    });
    const int nota = InserirNota(EmpresaNormal, Cliente, 2809, {{27101, QStringLiteral("000")}});
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    // Throws at the moment of printing, after the answer was received. The exception text must
    // come out in the log behind the note number, which shows that the module caught it and went
    // on.
    dm->DefinirImpressoraDanfe([](const TNotaNFe &, const TDadosDanfe &, int) { throw Excecao(QStringLiteral("Impressora desligada")); });
    auto l = lista(EmpresaNormal, {nota});
    // A printing failure does not change the result: the transmission itself succeeded.
    ASSERT_TRUE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(obs.textos.contains(QStringLiteral("O DANFE da nota 2809 não foi impresso: Impressora desligada")))
        << obs.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), nota), QStringLiteral("135260000000009"));
    EXPECT_EQ(situacaoNota(nota), QStringLiteral("IM"));
    EXPECT_EQ(linhasImpressa(nota), 1);
}

// Once the authority answers 100 the key and the protocol are stored for good: a month folder
// that cannot be made or an invoice that refuses the printed mark is reported by its step and
// undoes nothing; the invoice is never sent again and the status query confirms it.
TEST_F(EnvioNFeTest, AutorizacaoSobreviveAFalhaDepoisDaResposta)
{
    // Each case breaks a different step after the authorisation. The same flag later tells which
    // of the two steps must have worked.
    struct Caso {
        const char *nome;
        int numero;
        bool pastaMes;      // the month folder turns into a file; otherwise the printed mark fails
        const char *etapa;  // what the log names
    } casos[] = {
        {"pasta do mes", 2870, true, "arquivar o XML processado"},
        {"marcar impressa", 2871, false, "definir a nota como impressa"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new stub for each case starts with no received keys, so value(0) and the later count
        // of one refer to this case's note.
        ServidorSefazStub stub(pastaSchemas());
        configurar(stub);
        const int nota = InserirNota(EmpresaNormal, Cliente, c.numero, {{27101, QStringLiteral("000")}});
        stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
        stub.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("351000000000870"))); });
        // The fault is set up inside the answer because of timing. By then the note has been
        // archived and transmitted; earlier, the blocked folder would stop the archiving of the
        // note itself and nothing would be sent.
        stub.definir(QStringLiteral("NFeRetAutorizacao4"), [&](const QByteArray &) {
            if (c.pastaMes) {
                // the folder the note was archived in is replaced by a file of the same name
                const QStringList xml = arquivosSob(pastaInstalacao(), QStringLiteral("*-nfe.xml"));
                const QString mes = xml.isEmpty() ? QString() : QFileInfo(xml.first()).absolutePath();
                QDir(mes).removeRecursively();
                // Opening for writing creates an empty file where the folder was. A folder cannot
                // be made under a name taken by a file, so archiving the processed note fails.
                QFile bloqueio(mes);
                bloqueio.open(QIODevice::WriteOnly);
            }
            return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                {ServidorSefazStub::Protocolo(stub.chavesRecebidas.value(0), 100, QStringLiteral("135260000000870"))}));
        });
        // The database itself refuses the change to "IM". Other updates of the invoice still go
        // through, so only the marking step is hit.
        if (!c.pastaMes) {
            ExecutarComando(QStringLiteral("create or replace function zv_teste_recusa_impressa() returns trigger language plpgsql as "
                                           "$$ begin raise exception 'marca recusada pelo teste'; end $$"));
            ExecutarComando(QStringLiteral("create trigger zv_teste_recusa_impressa before update of nfsta on nf for each row "
                                           "when (new.nfsta = 'IM') execute function zv_teste_recusa_impressa()"));
        }
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        dm->DefinirImpressoraDanfe([](const TNotaNFe &, const TDadosDanfe &, int) {});
        auto l = lista(EmpresaNormal, {nota});
        // EXPECT and not ASSERT: the test has to go on to the cleanup below even when the send
        // fails, or the trigger would stay in the database and refuse the mark for later notes.
        EXPECT_TRUE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();
        // Removed right after the send, before the ASSERT that could leave the test. The trigger
        // goes first because the function cannot be dropped while the trigger depends on it.
        if (!c.pastaMes) {
            ExecutarComando(QStringLiteral("drop trigger zv_teste_recusa_impressa on nf"));
            ExecutarComando(QStringLiteral("drop function zv_teste_recusa_impressa()"));
        }
        const QString log = obs.textos.join(QLatin1Char('\n'));
        ASSERT_EQ(dm->notas().size(), 1);
        EXPECT_EQ(colunaNFe(QStringLiteral("nfechave"), nota), dm->notas().first().Id);
        // The full protocol as it must be stored in both cases. The expected receipt is not the
        // 351000000000870 that NFeAutorizacao4 gave above, so the check also shows that the stored
        // receipt does not come from that first answer.
        const QList<QPair<const char *, QString>> protocolo = {
            {"nfe_infprot_dhrecbto", QStringLiteral("2026-12-10 10:05:00")}, {"nfe_infprot_nprot", QStringLiteral("135260000000870")},
            {"nfe_infprot_msg", QStringLiteral("Autorizado o uso da NF-e")},  {"nfe_infprot_recibo", QStringLiteral("351000000000001")},
            {"nfe_infprot_id", QStringLiteral("ID135260000000870")},          {"nfe_infprot_tpamb", QStringLiteral("2")},
            {"nfe_infprot_veraplic", QStringLiteral("STUB-1")},               {"nfe_infprot_digval", QStringLiteral("ZGlnZXN0")},
            {"nfe_infprot_cstat", QStringLiteral("100")}};
        for (const auto &[coluna, valor] : protocolo) EXPECT_EQ(colunaNFe(QString::fromLatin1(coluna), nota), valor) << coluna;
        // The message must name both the invoice and the step, for example "A nota 2870 está
        // autorizada [...] falha ao arquivar o XML processado", so the user knows what is left to
        // do and that the note need not be sent again.
        EXPECT_TRUE(log.contains(QStringLiteral("A nota %1 está autorizada e seu protocolo foi gravado, mas houve falha ao %2")
                                     .arg(c.numero)
                                     .arg(QString::fromLatin1(c.etapa))))
            << log.toStdString();
        // Expected in both cases: a failure to archive must not stop the attempt to mark the note
        // as printed.
        EXPECT_TRUE(obs.textos.contains(QStringLiteral("Definindo nota como impressa...")));
        // This check and the next tie the two results to the same flag. With the folder blocked
        // there is no processed file but the note is marked; with the mark refused the file is
        // there and the status is not "IM".
        EXPECT_EQ(arquivosSob(pastaInstalacao(), QStringLiteral("*-procNFe.xml")).isEmpty(), c.pastaMes);
        EXPECT_EQ(situacaoNota(nota) == QStringLiteral("IM"), c.pastaMes);
        // Clears the file that blocks the month folder as well as the archived XML, so the next
        // case can archive and its search for processed files starts from nothing.
        QDir(pastaInstalacao()).removeRecursively();
        QDir().mkpath(pastaInstalacao());

        // sent again: refused as authorised, the authority never gets the key a second time
        ObservadorGravador obs2;
        auto dm2 = criarModulo(&obs2);
        auto l2 = lista(EmpresaNormal, {nota});
        // The archive has just been emptied, so the refusal cannot depend on an XML file left from
        // the first send.
        EXPECT_FALSE(dm2->EnviarNFe(*l2, 0, QString(), QDateTime(), false));
        EXPECT_TRUE(obs2.textos.join(QLatin1Char('\n')).contains(QStringLiteral("já foi autorizada"))) << obs2.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(stub.chavesRecebidas.size(), 1);

        // The key without the prefix that Id carries, as the stub's answers need it.
        const QString chave = dm->notas().first().chave();
        stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&](const QByteArray &) {
            return soap(ServidorSefazStub::Consulta(chave, 100, ServidorSefazStub::Protocolo(chave, 100, QStringLiteral("135260000000870"))));
        });
        ObservadorGravador obs3;
        auto dm3 = criarModulo(&obs3);
        // Built with no codes, the list is not limited to chosen invoices; the query still finds
        // this note among those of the company.
        auto l3 = lista(EmpresaNormal, {});
        EXPECT_TRUE(dm3->ConsultarSituacaoNFe(*l3));
        EXPECT_TRUE(obs3.textos.contains(QStringLiteral("confirmada"))) << obs3.textos.join(QLatin1Char('\n')).toStdString();
        // The query confirms the note and leaves the protocol number as it was recorded on the
        // first send.
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), nota), QStringLiteral("135260000000870"));
    }
}

// The status query refreshes the caller's list row as it writes `nfe`: the authorisation, a
// denial (prefixed in the list only) and a cancellation; a second query, whose answer carries
// other numbers, changes neither the stored denial or cancellation nor the row.
TEST_F(EnvioNFeTest, ConsultaAtualizaALinhaDaLista)
{
    // One row for each outcome of the query. cStat belongs to the note's protocol, while the
    // status of the whole answer is worked out in the handler below.
    struct Caso {
        const char *nome;
        int numero;
        int cStat;          // of the note's protocol
        // A cancelled note keeps its authorised protocol, so this flag adds the cancellation event
        // and changes the answer's status to 101 without touching cStat.
        bool cancelada;
        const char *status;
        // Values as the list shows them, not as they are stored: the authorisation time 2026-12-10
        // 10:05:00 appears as 10/12/2026 10:05:00, while denials and cancellations show the date
        // alone. Empty values check that the other outcomes' columns stay blank.
        QList<QPair<const char *, const char *>> linha;   // list columns after the query
    } casos[] = {
        {"autorizada", 2880, 100, false, "confirmada",
         {{"nfe_infprot_dhrecbto", "10/12/2026 10:05:00"}, {"nfe_infprot_nprot", "135260000000881"}, {"nfe_infprot_msg", "Autorizado o uso da NF-e"},
          {"nfe_infdeneg_nprot", ""}, {"nfe_infcanc_nprot", ""}}},
        {"denegada", 2881, 302, false, "denegada",
         {{"nfe_infdeneg_dhrecbto", "10/12/2026"}, {"nfe_infdeneg_nprot", "135260000000881"},
          {"nfe_infdeneg_msg", "Nota Denegada: Uso Denegado: Irregularidade fiscal do destinatario"}, {"nfe_infprot_nprot", ""}}},
        {"cancelada", 2882, 100, true, "cancelada",
         {{"nfe_infcanc_dhrecbto", "11/12/2026"}, {"nfe_infcanc_nprot", "135260000009881"}, {"nfe_infcanc_msg", "Evento registrado e vinculado a NF-e"},
          {"nfe_infprot_nprot", "135260000000881"}}},
    };
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int nota = InserirNota(EmpresaNormal, Cliente, c.numero, {{27101, QStringLiteral("000")}});
        {
            // The note is generated but not sent, which gives it a key to query while its result
            // columns are still empty.
            ObservadorGravador obs;
            auto dm = criarModulo(&obs);
            auto l = lista(EmpresaNormal, {nota});
            ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
        }
        // Id is the text "NFe" followed by the 44 digits of the key; skipping three characters
        // leaves the bare key used in the answers.
        const QString chave = colunaNFe(QStringLiteral("nfechave"), nota).mid(3);
        // The caller's own data set, with the columns that the query is expected to refresh. It is
        // opened after the note was generated and is not reopened, so new values seen in it were
        // put there by the query and not by a new read.
        TDataSet l(QStringLiteral("select nf.nfcod, nf.nfnum || '-' || nf.nfserie as nfnum, nfe.nfechave, nfe.nfe_infprot_dhrecbto, nfe.nfe_infprot_nprot, "
                                  "nfe.nfe_infprot_msg, nfe.nfe_infdeneg_dhrecbto, nfe.nfe_infdeneg_nprot, nfe.nfe_infdeneg_msg, "
                                  "nfe.nfe_infcanc_dhrecbto, nfe.nfe_infcanc_nprot, nfe.nfe_infcanc_msg "
                                  "from nf join nfe on nfe.nfenfcod = nf.nfcod where nf.nfcod = :0"));
        l.definirParametros(QVariantList{nota});
        l.abrir();
        QString estado;
        // The first pass records the outcome; the second repeats the query with different numbers
        // and must leave both the table and the row as they were.
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            // Last digit of the protocol numbers. A denial is 135260000000881 on the first pass
            // and 135260000000889 on the second; a cancellation is 135260000009881 and then
            // 135260000009889.
            const QString sufixo = vez == 0 ? QStringLiteral("1") : QStringLiteral("9");
            // Defined again on each pass because the handler refers to that pass's sufixo, which
            // ceases to exist when the pass ends.
            stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&](const QByteArray &) {
                // the authorisation keeps its number; a denial or cancellation comes with another one the second time
                const QString prot = c.cStat == 100 ? QStringLiteral("135260000000881") : QStringLiteral("13526000000088") + sufixo;
                // For a cancelled note the answer as a whole says 101 while its protocol still
                // says 100, and the event comes as a separate part. In the other cases the two
                // statuses are equal and no event is sent.
                return soap(ServidorSefazStub::Consulta(chave, c.cancelada ? 101 : c.cStat, ServidorSefazStub::Protocolo(chave, c.cStat, prot),
                                                        c.cancelada ? ServidorSefazStub::Cancelamento(chave, QStringLiteral("13526000000988") + sufixo)
                                                                    : QByteArray()));
            });
            ObservadorGravador obs;
            auto dm = criarModulo(&obs);
            EXPECT_TRUE(dm->ConsultarSituacaoNFe(l));
            EXPECT_TRUE(obs.textos.contains(QString::fromUtf8(c.status))) << obs.textos.join(QLatin1Char('\n')).toStdString();
            // Goes back to the note's row before reading, as the query may have moved the current
            // record. ASSERT keeps the checks below from reading another row or none.
            ASSERT_TRUE(l.localizar(QStringLiteral("nfcod"), nota));
            for (const auto &[coluna, valor] : c.linha)
                EXPECT_EQ(l.campo(QString::fromLatin1(coluna)).texto(), QString::fromUtf8(valor)) << coluna;
            // Joins the stored result columns into one text to compare the passes. The separator
            // keeps a value that moved from one column to the next from looking unchanged.
            QString agora;
            for (const char *coluna : {"nfe_infprot_nprot", "nfe_infprot_dhrecbto", "nfe_infdeneg_nprot", "nfe_infdeneg_msg", "nfe_infdeneg_dhrecbto",
                                       "nfe_infcanc_nprot", "nfe_infcanc_msg", "nfe_infcanc_dhrecbto"})
                agora += colunaNFe(QString::fromLatin1(coluna), nota) + QLatin1Char('|');
            if (vez == 1) { EXPECT_EQ(agora, estado); }
            // Kept for the second pass, the only one that has something to compare with.
            estado = agora;
        }
        // The table holds the authority's own wording; the "Nota Denegada: " in front of it exists
        // only in the list row.
        if (c.cStat == 302) { EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infdeneg_msg"), nota), QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatario")); }
    }
}

// Runs one batch of two notes for each way a transmission can fail and checks that the log names
// the step that stopped and that no protocol, denial or PDF is left behind. The cases go further
// step by step: service status, sending the batch, then fetching the return.
TEST_F(EnvioNFeTest, FalhasDaSefazNaoGravamNada)
{
    struct Caso {
        const char *nome;
        // Start of the log line expected, which shows how far the run got: STATUS, ENVIAR or
        // RETORNO.
        const char *linha;
        // Sets up the stub for the case. It receives the stub as an argument because each case has
        // a fresh one, created after this list.
        std::function<void(ServidorSefazStub &)> roteiro;
    };
    // Answers that the service is running, so that the run gets past the status check and reaches
    // the step the case is about.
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
             // The status inside reads 104, a processed batch, but the last tag is cut off. The
             // text must be refused as malformed XML before that number is believed.
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap("<retEnviNFe><cStat>104</cStat"); });
         }},
        {"lote rejeitado 225", "ENVIAR:",
         [&](ServidorSefazStub &s) {
             status107(s);
             // The batch is refused as a whole, so the answer has no receipt and no protocols and
             // there is nothing to fetch or record.
             s.definir(QStringLiteral("NFeAutorizacao4"),
                       [](const QByteArray &) { return soap(ServidorSefazStub::Lote(QStringLiteral("retEnviNFe"), 225, {})); });
         }},
        {"retorno de outro ambiente", "RETORNO:",
         [&](ServidorSefazStub &s) {
             status107(s);
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("1"))); });
             s.definir(QStringLiteral("NFeRetAutorizacao4"), [&s](const QByteArray &) {
                 // Everything else about this protocol would authorise the first note: its key is
                 // right and its status is 100. The trailing 1, both in the protocol and in the
                 // batch, names the other environment, and that alone has to stop the recording.
                 return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                     {ServidorSefazStub::Protocolo(s.chavesRecebidas.value(0), 100, QStringLiteral("1"), 1)}, 1));
             });
         }},
        {"nota rejeitada no retorno", "RETORNO:",
         [&](ServidorSefazStub &s) {
             status107(s);
             s.definir(QStringLiteral("NFeAutorizacao4"), [](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("1"))); });
             s.definir(QStringLiteral("NFeRetAutorizacao4"), [&s](const QByteArray &) {
                 // Both notes are rejected without a protocol number. A rejection is neither an
                 // authorisation nor a denial, so both sets of columns must stay empty.
                 return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                     {ServidorSefazStub::Protocolo(s.chavesRecebidas.value(0), 225, QString()),
                                                      ServidorSefazStub::Protocolo(s.chavesRecebidas.value(1), 225, QString())}));
             });
         }},
    };
    // Raised before each insertion, so the cases use 2811 and 2812, then 2813 and 2814, and no
    // number is repeated while earlier notes are still in the database.
    int numero = 2810;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ServidorSefazStub stub(pastaSchemas());
        // Shorter than the usual limit because the case in which the stub stays silent has to wait
        // for all of it.
        configurar(stub, 1500);
        c.roteiro(stub);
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
        // The folder is shared by the cases and not emptied between them, so this also covers the
        // cases that ran before.
        EXPECT_TRUE(QDir(pastaPdf()).entryList(QDir::Files).isEmpty());
    }
}

// Queries a generated note that the stub reports as cancelled, together with one that never got a
// key. The cancellation is written once and kept, the note without a key is only reported, and at
// the end an answer about a different key must be discarded.
TEST_F(EnvioNFeTest, ConsultaGravaCancelamentoUmaVezERecusaOutraChave)
{
    escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")}});
    const int gerada = InserirNota(EmpresaNormal, Cliente, 2820, {{27101, QStringLiteral("000")}});
    // Never generated, so it has no key to ask about; it must show up in the log and keep its
    // columns empty.
    const int semChave = InserirNota(EmpresaNormal, Cliente, 2821, {{27101, QStringLiteral("000")}});
    {
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {gerada});
        ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
    }
    const QString chave = colunaNFe(QStringLiteral("nfechave"), gerada).mid(3);
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    // The handler refers to this variable and the next, so assigning to them later changes the
    // following answers without defining the handler again.
    QString protocoloCancelamento = QStringLiteral("135260000009001");
    QString chaveRespondida = chave;
    stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&](const QByteArray &) {
        return soap(ServidorSefazStub::Consulta(chaveRespondida, 101, ServidorSefazStub::Protocolo(chaveRespondida, 100, QStringLiteral("135260000000777")),
                                                ServidorSefazStub::Cancelamento(chaveRespondida, protocoloCancelamento)));
    });
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {});
        // The list is not limited to certain codes, so both notes go through the same query and a
        // note without a key does not keep the other from being updated.
        EXPECT_TRUE(dm->ConsultarSituacaoNFe(*l));
        EXPECT_TRUE(obs.textos.contains(QStringLiteral("cancelada")));
        EXPECT_TRUE(obs.textos.contains(QStringLiteral("CHAVE INVÁLIDA / SEM XML")));
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_nprot"), gerada), QStringLiteral("135260000009001"));
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_dhrecbto"), gerada), QStringLiteral("2026-12-11 07:00:00"));
        // The protocol inside a cancelled answer is recorded too, so a note that was never known
        // to be authorised gets both its authorisation and its cancellation.
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), gerada), QStringLiteral("135260000000777"));
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_nprot"), semChave), QString());
        protocoloCancelamento = QStringLiteral("135260000009999");   // a second answer does not overwrite the first
    }
    // an answer about another key changes nothing
    ExecutarComando(QStringLiteral("update nfe set nfe_infcanc_nprot = null, nfe_infprot_nprot = null where nfenfcod = :0"), gerada);
    // Swaps the last of the 44 digits, at index 43: a final 1 becomes 2 and any other digit
    // becomes 1. The result always differs from the real key, and by that digit alone, so a
    // comparison of only the first digits would be caught.
    chaveRespondida = QString(chave).replace(43, 1, chave.at(43) == QLatin1Char('1') ? QStringLiteral("2") : QStringLiteral("1"));
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {});
    // The query returns true even when an answer was discarded, so the evidence is in the log text
    // and in the two columns, which were cleared just before.
    EXPECT_TRUE(dm->ConsultarSituacaoNFe(*l));
    EXPECT_TRUE(obs.textos.join(QLatin1Char('\n')).contains(QStringLiteral("respondeu sobre outra chave")));
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_nprot"), gerada), QString());
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), gerada), QString());
}

// A query answer about the note asked may carry cancellation events of other keys: only the
// note's own event is recorded (once), another key's is reported and changes nothing.
TEST_F(EnvioNFeTest, ConsultaGravaSoOCancelamentoDaPropriaChave)
{
    const int nota = InserirNota(EmpresaNormal, Cliente, 2825, {{27101, QStringLiteral("000")}});
    {
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {nota});
        ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
    }
    const QString chave = colunaNFe(QStringLiteral("nfechave"), nota).mid(3);
    // Differs from the note's key in the last digit only, changed in the same way as in the test
    // above.
    const QString outra = QString(chave).replace(43, 1, chave.at(43) == QLatin1Char('1') ? QStringLiteral("2") : QStringLiteral("1"));
    // The whole message is compared, with the foreign key first and the queried one second, so
    // swapping the two would fail.
    const QString ignorado = QStringLiteral("A SEFAZ informou um cancelamento da chave %1, que não é a consultada (%2); ele foi ignorado.").arg(outra, chave);
    struct Caso {
        const char *nome;
        bool outraChave, propriaChave;
        // Expected on both passes. The second answer would bring 135260000009009, so finding
        // 135260000009001 again shows that the first record was kept.
        const char *gravado;   // nfe_infcanc_nprot after the query ("" none)
    } casos[] = {
        {"so de outra chave", true, false, ""},
        {"outra chave antes da propria", true, true, "135260000009001"},
        {"so da propria", false, true, "135260000009001"},
    };
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The same note serves all the cases, so what the previous one recorded is cleared first;
        // otherwise an old cancellation would hide a result that was not written.
        ExecutarComando(QStringLiteral("update nfe set nfe_infcanc_nprot = null, nfe_infcanc_dhrecbto = null, nfe_infcanc_msg = null, "
                                       "nfe_infprot_nprot = null where nfenfcod = :0"),
                        nota);
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            // the second answer carries other protocol numbers: a recorded cancellation stays as it was
            const QString sufixo = vez == 0 ? QStringLiteral("1") : QStringLiteral("9");
            stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&](const QByteArray &) {
                // When both events are present the foreign one is placed first, so code that looks
                // at just the first event would miss the note's own cancellation.
                QByteArray eventos;
                if (c.outraChave) eventos += ServidorSefazStub::Cancelamento(outra, QStringLiteral("13526000000800") + sufixo);
                if (c.propriaChave) eventos += ServidorSefazStub::Cancelamento(chave, QStringLiteral("13526000000900") + sufixo);
                // The answer is always about the right key. Its status is 101 only when the note's
                // own event is there; with just the foreign event it stays 100 and the note counts
                // as authorised.
                return soap(ServidorSefazStub::Consulta(chave, c.propriaChave ? 101 : 100,
                                                        ServidorSefazStub::Protocolo(chave, 100, QStringLiteral("135260000000777")), eventos));
            });
            ObservadorGravador obs;
            auto dm = criarModulo(&obs);
            auto l = lista(EmpresaNormal, {});
            EXPECT_TRUE(dm->ConsultarSituacaoNFe(*l));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_nprot"), nota), QString::fromLatin1(c.gravado));
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infcanc_dhrecbto"), nota), c.propriaChave ? QStringLiteral("2026-12-11 07:00:00") : QString());
            EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), nota), QStringLiteral("135260000000777"));
            // These checks compare in both directions: a note is reported as cancelled or as
            // confirmed, never both, and the warning must be absent when no foreign event came.
            EXPECT_EQ(obs.textos.contains(QStringLiteral("cancelada")), c.propriaChave);
            EXPECT_EQ(obs.textos.contains(QStringLiteral("confirmada")), !c.propriaChave);
            EXPECT_EQ(obs.textos.contains(ignorado), c.outraChave) << obs.textos.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Answers nested far deeper than any document of the layout are refused as they are read, with
// the system's message: the status query, the service status and the authorisation of a
// transmission record nothing, and nothing overflows the stack.
TEST_F(EnvioNFeTest, RespostasAninhadasSaoRecusadasSemGravar)
{
    // Used only by the status query case, which needs a note that already has a key. The
    // transmission cases insert their own notes.
    const int consultada = InserirNota(EmpresaNormal, Cliente, 2840, {{27101, QStringLiteral("000")}});
    {
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {consultada});
        ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
    }
    // Built from the reader's own limit, so the expected text follows if the limit changes.
    const QString recusa = QStringLiteral("Resposta inválida da SEFAZ: o XML tem mais de %1 níveis de elementos aninhados").arg(ProfundidadeMaximaXML);
    struct Caso {
        const char *nome;
        // The service that gives the nested answer and the root element that a normal answer of
        // that service would have.
        const char *servico, *raiz;
        bool consulta;        // the status query; otherwise a transmission
        const char *linha;    // the transmission's log line
    } casos[] = {
        {"consulta", "NFeConsultaProtocolo4", "retConsSitNFe", true, ""},
        {"status do servico", "NFeStatusServico4", "retConsStatServ", false, "STATUS: "},
        {"autorizacao", "NFeAutorizacao4", "retEnviNFe", false, "ENVIAR:"},
    };
    int numero = 2841;
    // Tried at two depths: both must stop at the same limit with the same message, however much
    // nesting is left unread.
    for (const int niveis : {20000, 1000000}) {
        // In the same order as casos, because the loop uses one index for both. The texts are
        // built once per depth, before the stubs.
        const QByteArray hostis[] = {ServidorSefazStub::Aninhada(QStringLiteral("retConsSitNFe"), niveis),
                                     ServidorSefazStub::Aninhada(QStringLiteral("retConsStatServ"), niveis),
                                     ServidorSefazStub::Aninhada(QStringLiteral("retEnviNFe"), niveis)};
        for (int i = 0; i < 3; ++i) {
            const Caso &c = casos[i];
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(niveis));
            ServidorSefazStub stub(pastaSchemas());
            // A longer limit than usual, so that the largest answer is refused for its depth and
            // not because the transfer ran out of time.
            configurar(stub, 10000);
            stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
            const QByteArray hostil = hostis[i];
            // Comes after the normal status answer so that it replaces it when the status service
            // itself is under test. In the authorisation case the normal status stays and lets the
            // run reach the sending step.
            stub.definir(QString::fromLatin1(c.servico), [hostil](const QByteArray &) { return soap(hostil); });
            ObservadorGravador obs;
            auto dm = criarModulo(&obs);
            // The columns checked at the end belong to this note: the generated one for the query,
            // a new one for a transmission.
            int nota = consultada;
            if (c.consulta) {
                auto l = lista(EmpresaNormal, {});
                // The call finishes normally with an unusable answer; the refusal is seen in the
                // log, where the note is listed as not confirmed.
                EXPECT_TRUE(dm->ConsultarSituacaoNFe(*l));
                EXPECT_TRUE(obs.textos.contains(recusa)) << obs.textos.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(obs.textos.contains(QStringLiteral("não confirmada")));
            } else {
                nota = InserirNota(EmpresaNormal, Cliente, ++numero, {{27101, QStringLiteral("000")}});
                auto l = lista(EmpresaNormal, {nota});
                EXPECT_FALSE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false));
                const QString log = obs.textos.join(QLatin1Char('\n'));
                // The step name and the refusal must be side by side, which ties the message to
                // the step being tested.
                EXPECT_TRUE(log.contains(QString::fromLatin1(c.linha) + recusa)) << log.toStdString();
                EXPECT_FALSE(log.contains(QStringLiteral("Finalizado")));
                EXPECT_TRUE(arquivosSob(pastaInstalacao(), QStringLiteral("*-procNFe.xml")).isEmpty());
            }
            // Shows that the nested answer was really asked for; without this, a run that stopped
            // earlier would also leave the columns empty and pass.
            EXPECT_TRUE(stub.servicosPedidos.contains(QString::fromLatin1(c.servico)));
            for (const char *coluna : {"nfe_infprot_nprot", "nfe_infprot_cstat", "nfe_infdeneg_nprot", "nfe_infcanc_nprot"})
                EXPECT_EQ(colunaNFe(QString::fromLatin1(coluna), nota), QString()) << coluna;
            EXPECT_NE(situacaoNota(nota), QStringLiteral("IM"));
        }
    }
}

// What the authority client itself reports (here: no address for the company's state) goes
// to the component log, not to the run's step log.
TEST_F(EnvioNFeTest, LinhasDoClienteVaoParaOLogDoComponente)
{
    // The note must have a key, otherwise the query would stop at it before looking for an
    // address.
    const int nota = InserirNota(EmpresaNormal, Cliente, 2890, {{27101, QStringLiteral("000")}});
    {
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {nota});
        ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
    }
    escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")}});   // addresses by state, no URL
    // A state with no entry in the address table, so the client fails while choosing the address
    // and no request is made.
    ExecutarComando(QStringLiteral("update conf set conf_nfe_uf = 'XX' where confempparcod = :0"), EmpresaNormal);
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {});
    EXPECT_TRUE(dm->ConsultarSituacaoNFe(*l));
    // Put back right after the query and before the ASSERT, which could end the test with the
    // company still in state XX.
    ExecutarComando(QStringLiteral("update conf set conf_nfe_uf = 'SP' where confempparcod = :0"), EmpresaNormal);
    // Checked before first() is called, which needs a list that is not empty. The run's own log is
    // printed on failure, as the line may have gone there instead.
    ASSERT_FALSE(obs.componente.isEmpty()) << obs.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(obs.componente.first().contains(QStringLiteral("\"XX\""))) << obs.componente.first().toStdString();
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), nota), QString());
}

// In this contingency mode the call builds and signs the note and returns true without contacting
// anyone. No answers are defined, but the INI points at the stub, so a request made to it would be
// recorded in servicosPedidos.
TEST_F(EnvioNFeTest, FSDAConstroiEAssinaSemEnviar)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    const int nota = InserirNota(EmpresaNormal, Cliente, 2830, {{27101, QStringLiteral("000")}});
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {nota});
    // Mode 4 comes with the reason and the start time of the contingency, which the normal mode 0
    // leaves empty in the other tests.
    EXPECT_TRUE(dm->EnviarNFe(*l, 4, QStringLiteral("Falha de comunicação com a SEFAZ"), QDateTime::currentDateTime(), false));
    ASSERT_EQ(dm->notas().size(), 1);
    EXPECT_TRUE(dm->notas().first().xml.contains("<Signature"));
    EXPECT_TRUE(stub.servicosPedidos.isEmpty());
}

// Holds the note's nfe row from a second connection and checks that the send is refused before any
// contact with the authority and without writing a key.
TEST_F(EnvioNFeTest, NotaEmEnvioPorOutraEstacaoERecusadaSemTransmitir)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
    const int nota = InserirNota(EmpresaNormal, Cliente, 2840, {{27101, QStringLiteral("000")}});
    // another station is in the middle of sending it: its row is locked
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_envio"));
    // The lock lasts as long as its transaction, so this stays open until the end of the test. It
    // has to be another connection, because a session is not blocked by its own row locks.
    outra->iniciarTransacao();
    TConsulta trava(QStringLiteral("select nfenfcod from nfe where nfenfcod = :0 for update"), outra.get());
    trava.definirParametros(QVariantList{nota});
    trava.abrir();

    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {nota});
    EXPECT_FALSE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false));
    EXPECT_TRUE(obs.textos.join(QLatin1Char('\n')).contains(QStringLiteral("está sendo enviada por outra estação")));
    // The stub would have answered the status request, so an empty list means that the lock is
    // tested before the first contact.
    EXPECT_TRUE(stub.servicosPedidos.isEmpty());
    // A plain select is not held up by a row lock in PostgreSQL, so the column can be read while
    // the other station still has the row.
    EXPECT_EQ(colunaNFe(QStringLiteral("nfechave"), nota), QString());
    outra->cancelarTransacao();
}

// Sends two notes in the contingency mode that registers an event for each one. One is registered
// and the other rejected, so the test can compare what is stored, printed and logged for each; a
// second run then loses the connection.
TEST_F(EnvioNFeTest, DPECRegistraEventoEPECEGravaORegistroDeCadaNota)
{
    ServidorSefazStub stub(pastaSchemas());
    configurar(stub);
    // the national environment registers the first note and rejects the second
    stub.definir(QStringLiteral("NFeRecepcaoEvento4"), [&stub](const QByteArray &) {
        // The rejected second note is listed first, so the results again have to be matched by key
        // and not by position.
        const QStringList k = stub.chavesEPEC;
        return soap(ServidorSefazStub::LoteEventos(128, {ServidorSefazStub::RetornoEPEC(k.value(1), 577, QString()),
                                                         ServidorSefazStub::RetornoEPEC(k.value(0), 136, QStringLiteral("891260000000001"))}));
    });
    const QList<int> notas = {InserirNota(EmpresaNormal, Cliente, 2850, {{27101, QStringLiteral("000")}}),
                              InserirNota(EmpresaNormal, Cliente, 2851, {{27102, QStringLiteral("000")}})};
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    QList<int> impressas;
    // Runs only for a note that was registered. The first 20 characters are compared, "EPEC " plus
    // the 15 digits of the number; what follows them is not checked. If the callback never ran its
    // check would not run either, which is why impressas is compared later.
    dm->DefinirImpressoraDanfe([&](const TNotaNFe &n, const TDadosDanfe &d, int) {
        impressas << n.ide.nNF;
        EXPECT_EQ(d.protocolo.left(20), QStringLiteral("EPEC 891260000000001"));
    });
    auto l = lista(EmpresaNormal, notas);
    // one note not registered: the run does not count as done
    EXPECT_FALSE(dm->EnviarNFe(*l, 3, QStringLiteral("Falha de comunicação com a SEFAZ autorizadora"), QDateTime::currentDateTime(), false));

    EXPECT_TRUE(stub.errosPedido.isEmpty()) << stub.errosPedido.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stub.servicosPedidos, QStringList{QStringLiteral("NFeRecepcaoEvento4")});   // nothing goes to the state's authoriser
    ASSERT_EQ(dm->notas().size(), 2);
    // Both keys were sent, in list order, so the rejected note did reach the authority.
    EXPECT_EQ(stub.chavesEPEC, (QStringList{dm->notas().at(0).chave(), dm->notas().at(1).chave()}));
    const TNotaNFe &registrada = dm->notas().at(0), &recusada = dm->notas().at(1);
    // The call was made with mode 3, but the XML carries emission type 4, which the layout gives
    // to EPEC.
    EXPECT_TRUE(registrada.xml.contains("<tpEmis>4</tpEmis>"));
    EXPECT_EQ(colunaNFe(QStringLiteral("nfechave_dpec"), registrada.nfcod), registrada.Id);
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_dpec_nregdpec"), registrada.nfcod), QStringLiteral("891260000000001"));
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_dpec_veraplic"), registrada.nfcod), QStringLiteral("AN-STUB"));
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_dpec_xmotivo"), registrada.nfcod), QStringLiteral("Evento registrado, mas nao vinculado a NF-e"));
    // Registering the event is not an authorisation, so the protocol column stays empty.
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), registrada.nfcod), QString());
    EXPECT_TRUE(QFile::exists(QDir(pastaPdf()).filePath(registrada.chave() + QStringLiteral("-nfe.pdf"))));
    // The key is kept for the rejected note as well; what tells it apart from the registered one
    // is the empty registration number in the next check.
    EXPECT_EQ(colunaNFe(QStringLiteral("nfechave_dpec"), recusada.nfcod), recusada.Id);
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_dpec_nregdpec"), recusada.nfcod), QString());
    EXPECT_FALSE(QFile::exists(QDir(pastaPdf()).filePath(recusada.chave() + QStringLiteral("-nfe.pdf"))));
    EXPECT_EQ(impressas, QList<int>{2850});
    // Whole entries are counted, so "não confirmada no DPEC" is not counted here although it
    // contains this text.
    EXPECT_EQ(obs.textos.count(QStringLiteral("confirmada no DPEC")), 1);
    EXPECT_EQ(obs.textos.count(QStringLiteral("não confirmada no DPEC")), 1);
    EXPECT_TRUE(obs.textos.contains(QStringLiteral("Imprimindo nota DPEC: ") + registrada.chave()));

    // a batch the national environment does not process records nothing
    ServidorSefazStub fora(pastaSchemas());
    // Rewrites the INI with the address of the second stub, so the module created next talks to it
    // and not to the first one.
    configurar(fora);
    fora.definir(QStringLiteral("NFeRecepcaoEvento4"), [](const QByteArray &) { return RespostaStub::queda(); });
    const int outra = InserirNota(EmpresaNormal, Cliente, 2852, {{27101, QStringLiteral("000")}});
    ObservadorGravador obs2;
    auto dm2 = criarModulo(&obs2);
    auto l2 = lista(EmpresaNormal, {outra});
    EXPECT_FALSE(dm2->EnviarNFe(*l2, 3, QStringLiteral("Falha de comunicação com a SEFAZ autorizadora"), QDateTime::currentDateTime(), false));
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_dpec_nregdpec"), outra), QString());
    // A lost connection is reported at the sending step, as in the normal mode.
    EXPECT_TRUE(obs2.textos.join(QLatin1Char('\n')).contains(QStringLiteral("ENVIAR:")));
}

// Reads the real address table for some states and both environments, then checks the errors for a
// state or a file that is not found, and last the single address taken from the INI. No request is
// made.
TEST_F(EnvioNFeTest, EnderecosDaSefazPorEstadoEAmbiente)
{
    // The table is found relative to the test program's own folder, so the result does not depend
    // on the directory the tests are started from.
    const QString arquivo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/sefaz-nfe.ini"));
    struct Caso {
        const char *uf;
        int tpAmb;
        // Covers states with servers of their own and states served by a shared one: AC resolves
        // to an address in RS. The row with "sp" checks that the state is accepted in lower case.
        const char *autorizacao;
    } casos[] = {
        {"SP", 2, "https://homologacao.nfe.fazenda.sp.gov.br/ws/nfeautorizacao4.asmx"},
        {"sp", 1, "https://nfe.fazenda.sp.gov.br/ws/nfeautorizacao4.asmx"},
        {"AC", 1, "https://nfe.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx"},
        {"MA", 2, "https://hom.sefazvirtual.fazenda.gov.br/NFeAutorizacao4/NFeAutorizacao4.asmx"},
        {"MG", 1, "https://nfe.fazenda.mg.gov.br/nfe2/services/NFeAutorizacao4"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.uf);
        QString erro;
        const TEnderecosSefazNFe e = TEnderecosSefazNFe::DoArquivo(arquivo, QString::fromLatin1(c.uf), c.tpAmb, &erro);
        EXPECT_EQ(erro, QString());
        EXPECT_EQ(e.servicos.value(QStringLiteral("NFeAutorizacao4")), QString::fromLatin1(c.autorizacao));
        // The remaining services must have an address too, since a transmission or a query would
        // otherwise fail only when it got to them.
        for (const char *s : {"NFeStatusServico4", "NFeRetAutorizacao4", "NFeConsultaProtocolo4", "EPEC"})
            EXPECT_TRUE(e.servicos.value(QString::fromLatin1(s)).startsWith(QLatin1String("https://"))) << s;
        EXPECT_TRUE(e.usaHttps());
    }
    QString erro;
    EXPECT_TRUE(TEnderecosSefazNFe::DoArquivo(arquivo, QStringLiteral("XX"), 1, &erro).servicos.value(QStringLiteral("NFeAutorizacao4")).isEmpty());
    EXPECT_TRUE(erro.contains(QStringLiteral("\"XX\""))) << erro.toStdString();
    // Cleared so that the message of the previous error cannot satisfy the next check.
    erro.clear();
    TEnderecosSefazNFe::DoArquivo(pasta.filePath(QStringLiteral("nenhum.ini")), QStringLiteral("SP"), 1, &erro);
    EXPECT_TRUE(erro.contains(QStringLiteral("não foi encontrada")));

    // one address in the INI sends every service there (EPEC to its event reception)
    const TEnderecosSefazNFe base = TEnderecosSefazNFe::DeBase(QStringLiteral("http://127.0.0.1:9/"));
    // The base address ends in a slash and the service name is added without doubling it.
    EXPECT_EQ(base.servicos.value(QStringLiteral("NFeConsultaProtocolo4")), QStringLiteral("http://127.0.0.1:9/NFeConsultaProtocolo4"));
    EXPECT_EQ(base.servicos.value(QStringLiteral("EPEC")), QStringLiteral("http://127.0.0.1:9/NFeRecepcaoEvento4"));
    EXPECT_FALSE(base.usaHttps());
}

// Uses one stub over HTTPS twice. First its authority is unknown to the process and the send must
// stop before any request gets through; then the authority is trusted for the rest of the test and
// the same exchange succeeds with the company's certificate.
TEST_F(EnvioNFeTest, HttpsComCertificadoDaEmpresaEServidorVerificado)
{
    const CertificadosTls tls = gerarCertificadosTls(pasta.filePath(QStringLiteral("tls")));
    // A null certificate or key means that openssl failed, and the stub could not serve HTTPS.
    // Stopping here gives a clearer failure than a refused connection later.
    ASSERT_FALSE(tls.servidor.isNull());
    ASSERT_FALSE(tls.chave.isNull());
    const QSslCertificate empresa = lerCertificado(QDir(pastaCertificados()).filePath(QStringLiteral("cert.pem")));
    ASSERT_FALSE(empresa.isNull());
    // Given a certificate and a key the stub answers over TLS, which the next check confirms by
    // its address.
    ServidorSefazStub stub(pastaSchemas(), tls.servidor, tls.chave, {empresa});
    ASSERT_TRUE(stub.base().startsWith(QLatin1String("https://")));
    configurar(stub);
    stub.definir(QStringLiteral("NFeStatusServico4"), [](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
    // The protocol comes directly in the answer to the batch, so no receipt is involved and
    // NFeRetAutorizacao4 needs no handler. value(0) is the note of the trusted send, because the
    // first one must leave the list empty.
    stub.definir(QStringLiteral("NFeAutorizacao4"), [&stub](const QByteArray &) {
        return soap(ServidorSefazStub::Lote(QStringLiteral("retEnviNFe"), 104,
                                            {ServidorSefazStub::Protocolo(stub.chavesRecebidas.value(0), 100, QStringLiteral("135260000000077"))}));
    });

    // a server the workstation does not trust gets nothing
    {
        const int nota = InserirNota(EmpresaNormal, Cliente, 2860, {{27101, QStringLiteral("000")}});
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        dm->DefinirImpressoraDanfe([](const TNotaNFe &, const TDadosDanfe &, int) {});
        auto l = lista(EmpresaNormal, {nota});
        // Stops at the status request, the first contact of a transmission. The handshake fails,
        // so neither a service name nor a key reaches the stub.
        EXPECT_FALSE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false));
        EXPECT_TRUE(stub.chavesRecebidas.isEmpty());
        EXPECT_TRUE(stub.servicosPedidos.isEmpty());
        EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), nota), QString());
        EXPECT_TRUE(obs.textos.join(QLatin1Char('\n')).contains(QStringLiteral("STATUS: Não foi possível comunicar com a SEFAZ")))
            << obs.textos.join(QLatin1Char('\n')).toStdString();
    }

    // trusted: the company's certificate goes with the requests and the note is authorised
    ConfiancaTemporaria confianca(tls.ca);
    const int nota = InserirNota(EmpresaNormal, Cliente, 2861, {{27101, QStringLiteral("000")}});
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    dm->DefinirImpressoraDanfe([](const TNotaNFe &, const TDadosDanfe &, int) {});
    auto l = lista(EmpresaNormal, {nota});
    // confianca is still alive here and stays so until the test ends; the connection is accepted
    // only because the test's authority is among the trusted ones.
    ASSERT_TRUE(dm->EnviarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(colunaNFe(QStringLiteral("nfe_infprot_nprot"), nota), QStringLiteral("135260000000077"));
    // The loop below would pass without checking anything if no client certificate had been
    // received.
    ASSERT_FALSE(stub.seriesClientes.isEmpty());
    // Both sides are compared in normalised form, as the same serial number can be written in
    // different ways.
    for (const QString &s : stub.seriesClientes) EXPECT_EQ(TArmazemCertificados::NormalizarSerie(s), SerieCertificado);
}
