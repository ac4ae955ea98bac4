// The CT-e sent to the authority (a scripted stub on 127.0.0.1): the synchronous reception,
// the query that records the authorisation (100) and only reports the other answers, the
// DACTE read back; the cancellation in all its cases; two workstations at once.
#include "CTeTeste.h"
#include "ServidorSefazStub.h"

#include "edocs/cte/CodigoQRDacte.h"
#include "edocs/cte/ServicoCTeFaturar.h"
#include "edocs/xml/ArvoreXML.h"
#include "framework/db/Consulta.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace {

// Runs pdftotext with "-" as the output, so the text comes through standard output and no file is
// left. -layout keeps what is printed side by side on one line, which the check of protocol and
// date together relies on. If the tool does not run, the text is empty and the callers' checks
// fail.
QString textoPdfCTe(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

RespostaStub soapCTe(const QByteArray &corpo) { return RespostaStub::texto(corpo, "application/soap+xml"); }

} // namespace

class EnvioCTeTest : public CTeTeste {
protected:
    ServidorSefazStub stub{pastaSchemas()};
    // Incremented before use, so the first invoice of a test is 601 and no two CT-e of a test
    // share an invoice number.
    int numeroNota = 600;

    void SetUp() override
    {
        CTeTeste::SetUp();
        // stub.base() is the address of this test's own stub, so the INI is rewritten for each
        // test and the requests go there.
        escreverIni({{QStringLiteral("CTe/URL"), stub.base()}, {QStringLiteral("CTe/TimeOut"), QStringLiteral("5000")}});
    }
    // A CT-e of 1000,00 in one instalment, carrying one invoice.
    int cteComTitulo() { return inserirCTe(Decimal(1000), {{Decimal(1000), QDate(2026, 12, 30)}}, {notaAutorizada(++numeroNota)}); }
    // Generated, sent and authorised (the query records the protocol).
    QString autorizar(TServicoCTe &s, int cte)
    {
        // The reception answers without key or protocol, so the protocol found afterwards can only
        // come from the query.
        stub.definir(QStringLiteral("CTeRecepcaoSincV4"), [](const QByteArray &) {
            return soapCTe(ServidorSefazStub::RetornoCTe(QString(), 103, QString()));
        });
        // The service may already hold this CT-e, as in Cancelamento, where it is added before
        // GerarXML. Clearing first keeps it in the list once.
        s.LimparCTes();
        s.AdicionarCTe(cte);
        s.Enviar();
        // Read only after Enviar, which may be what generates the key. The handler below copies it
        // because the stub keeps the handler after this method has returned.
        const QString chave = colunaCTeXML(QStringLiteral("ctexmlchave"), cte);
        stub.definir(QStringLiteral("CTeConsultaV4"), [chave](const QByteArray &) {
            return soapCTe(ServidorSefazStub::ConsultaCTe(chave, 100, QStringLiteral("135260000012345")));
        });
        s.Consultar();
        return chave;
    }
};

TEST_F(EnvioCTeTest, EnvioEConsultaGravamOProtocoloEODacteMostraChaveEProtocolo)
{
    const int cte = cteComTitulo();
    auto s = servico();
    QString recebida;
    stub.definir(QStringLiteral("CTeRecepcaoSincV4"), [&](const QByteArray &) {
        // value(0) gives an empty string when the stub received no key, so a bad request shows up
        // in the comparison with the stored key below and not as a crash here.
        recebida = stub.chavesRecebidas.value(0);
        return soapCTe(ServidorSefazStub::RetornoCTe(recebida, 100, QStringLiteral("135260000012345")));
    });
    s->AdicionarCTe(cte);
    s->Enviar();
    EXPECT_TRUE(erros().isEmpty()) << erros().join(u'\n').toStdString();
    EXPECT_TRUE(stub.errosPedido.isEmpty()) << stub.errosPedido.join(u'\n').toStdString();
    const QString chave = colunaCTeXML(QStringLiteral("ctexmlchave"), cte);
    EXPECT_EQ(recebida, chave);
    EXPECT_TRUE(textos().contains(QStringLiteral("Enviando CTe")));
    EXPECT_TRUE(textos().contains(QStringLiteral("cStat: 100")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Protocolo: 135260000012345")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Gravando retorno.")));
    // sending records nothing: the query does
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_nprot"), cte), QString());

    struct Resposta {
        int cStat;
        bool grava;
    };
    // The order matters: 100 comes last because it fills the columns that the other two answers
    // must leave empty. All three carry the same protocol, so only cStat can decide whether it is
    // written. The checks after the loop read what the last answer left.
    for (const Resposta &r : {Resposta{110, false}, Resposta{101, false}, Resposta{100, true}}) {
        stub.definir(QStringLiteral("CTeConsultaV4"), [&](const QByteArray &pedido) {
            EXPECT_TRUE(pedido.contains("<chCTe>" + chave.toUtf8() + "</chCTe>"));
            return soapCTe(ServidorSefazStub::ConsultaCTe(chave, r.cStat, QStringLiteral("135260000012345")));
        });
        // Each query starts with an empty log, so first() below is the opening line of this query.
        linhas.clear();
        s->Consultar();
        // An answer other than 100 is reported as information; it must not appear among the
        // errors.
        EXPECT_TRUE(erros().isEmpty()) << erros().join(u'\n').toStdString();
        EXPECT_EQ(linhas.first().texto, QStringLiteral("Consultando CTe chave: ") + chave);
        EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_nprot"), cte), r.grava ? QStringLiteral("135260000012345") : QString()) << r.cStat;
    }
    EXPECT_EQ(textos().last(), QStringLiteral("Autorizado o uso do CT-e"));
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_dhrecbto"), cte), QStringLiteral("10/12/2026 10:05"));
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_msg"), cte), QStringLiteral("Autorizado o uso do CT-e"));
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_cstat"), cte), QStringLiteral("100"));

    linhas.clear();
    const QStringList pdfs = s->Imprimir();
    // A fatal check, since pdfs.first() is used from here on and must exist.
    ASSERT_EQ(pdfs.size(), 1) << erros().join(u'\n').toStdString();
    const QString texto = textoPdfCTe(pdfs.first());
    QString agrupada;
    // The DACTE prints the 44 digits in eleven groups of four. The last group starts at i = 40 and
    // gets no space after it, so there are ten spaces and 54 characters in all.
    for (int i = 0; i < 44; i += 4) agrupada += chave.mid(i, 4) + (i < 40 ? QStringLiteral(" ") : QString());
    EXPECT_TRUE(texto.contains(agrupada)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("135260000012345 10/12/2026 10:05"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("DACTE")));

    // the QR code of the CT-e's qrCodCTe, drawn module by module where the DACTE keeps it
    QFile xml(pdfs.first().left(pdfs.first().size() - 4) + QStringLiteral(".xml"));
    // The XML is looked for beside the PDF under the same name: the last four characters, ".pdf",
    // give way to ".xml".
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    // Accepts the address either inside CDATA or as escaped text. The capture stops at "<" or "]",
    // so neither the closing tag nor the end of the CDATA gets in; the escaped form then needs its
    // &amp; turned back into & below.
    const QRegularExpressionMatch qr = QRegularExpression(QStringLiteral("<qrCodCTe>(?:<!\\[CDATA\\[)?([^<\\]]+)")).match(QString::fromUtf8(xml.readAll()));
    ASSERT_TRUE(qr.hasMatch());
    const QString url = qr.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    EXPECT_TRUE(url.contains(QStringLiteral("chCTe=") + chave)) << url.toStdString();
    const QList<QList<bool>> matriz = MatrizCodigoQR(url);
    // 21 modules a side is the smallest QR code there is. The check also keeps the division by
    // matriz.size() below away from zero.
    ASSERT_GE(matriz.size(), 21);
    const QTemporaryDir pasta;
    QProcess ppm;
    // With -singlefile only one page is drawn and no page number is added to the name, so the
    // image is exactly dacte.png.
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                           pdfs.first(), pasta.filePath(QStringLiteral("dacte"))});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage pagina(pasta.filePath(QStringLiteral("dacte.png")));
    ASSERT_FALSE(pagina.isNull());
    const QRectF area = RetanguloCodigoQRDacte();
    // A PDF point is 1/72 inch and the page is drawn at 300 dots per inch, so a point is about
    // 4.17 pixels: 72 points from the edge is pixel 300. The module's side stays in points until
    // the scale is applied.
    const double escala = 300.0 / 72.0, modulo = area.width() / matriz.size();
    int diferentes = 0;
    for (int l = 0; l < matriz.size(); ++l)
        for (int c = 0; c < matriz.size(); ++c) {
            // The half added to the column and the row samples the centre of the module, away from
            // edges that smoothing turns grey. Column 0 is read half a module inside the area,
            // column 1 at one and a half.
            const QPoint ponto(int((area.left() + (c + 0.5) * modulo) * escala), int((area.top() + (l + 0.5) * modulo) * escala));
            const bool escuro = qGray(pagina.pixel(ponto)) < 128;
            if (escuro != matriz[l][c]) ++diferentes;
        }
    EXPECT_EQ(diferentes, 0);
}

TEST_F(EnvioCTeTest, FalhasDaSefazNaoGravamNada)
{
    const int cte = cteComTitulo();
    auto s = servico();
    // An HTTP failure with a plain text body: there is no SOAP to read, and the message shown must
    // come from the status alone.
    stub.definir(QStringLiteral("CTeRecepcaoSincV4"), [](const QByteArray &) { return RespostaStub{500, "erro", "text/plain", RespostaStub::Responder}; });
    s->AdicionarCTe(cte);
    s->Enviar();
    // Enviar does not throw on this failure; it logs one error line, and the list must hold
    // nothing else.
    EXPECT_EQ(erros(), QStringList{QStringLiteral("A SEFAZ respondeu com o erro HTTP 500.")});
    // the numbering and the title stay; nothing of the authority is recorded
    EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), QStringLiteral("FT"));
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_nprot"), cte), QString());
    // a query answering another key records nothing
    stub.definir(QStringLiteral("CTeConsultaV4"), [](const QByteArray &) {
        // The status is 100 and a protocol is present, so the key is the only reason left for not
        // recording this answer.
        return soapCTe(ServidorSefazStub::ConsultaCTe(QStringLiteral("35261211222333000181570010000000011000000010"), 100, QStringLiteral("1")));
    });
    linhas.clear();
    s->Consultar();
    EXPECT_EQ(erros().size(), 1);
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_nprot"), cte), QString());
}

// Answers of the reception and of the query nested far deeper than any CT-e: refused as they
// are read, with the system's message; nothing recorded and nothing overflows the stack.
TEST_F(EnvioCTeTest, RespostasAninhadasSaoRecusadasSemGravar)
{
    const int cte = cteComTitulo();
    auto s = servico();
    s->AdicionarCTe(cte);
    // Built from the reader's own constant, so changing the limit does not break the expected
    // text.
    const QString recusa = QStringLiteral("Resposta inválida da SEFAZ: o XML tem mais de %1 níveis de elementos aninhados").arg(ProfundidadeMaximaXML);
    for (const int niveis : {20000, 1000000}) {
        SCOPED_TRACE(niveis);
        const QByteArray recepcao = ServidorSefazStub::Aninhada(QStringLiteral("retCTe"), niveis);
        const QByteArray consulta = ServidorSefazStub::Aninhada(QStringLiteral("retConsSitCTe"), niveis);
        // Both handlers hold copies of their answers, because the stub keeps them after this
        // round's variables are gone.
        stub.definir(QStringLiteral("CTeRecepcaoSincV4"), [recepcao](const QByteArray &) { return soapCTe(recepcao); });
        stub.definir(QStringLiteral("CTeConsultaV4"), [consulta](const QByteArray &) { return soapCTe(consulta); });
        linhas.clear();
        // The CT-e was added once, before the loop, and stays in the service: the second round
        // sends again one that is already numbered.
        s->Enviar();
        EXPECT_EQ(erros(), QStringList{recusa});
        linhas.clear();
        s->Consultar();
        const QString chave = colunaCTeXML(QStringLiteral("ctexmlchave"), cte);
        // Sending reports the refusal alone, while the query puts its own sentence, the key and a
        // line break before it.
        EXPECT_EQ(erros(), QStringList{QStringLiteral("Não foi possível realizar a Consulta:") + chave + QStringLiteral("\r\n") + recusa});
        EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), QStringLiteral("FT"));
        for (const char *coluna : {"ctexml_infprot_nprot", "ctexml_infprot_cstat", "ctexml_infdeneg_nprot", "ctexml_infcanc_nprot"})
            EXPECT_EQ(colunaCTeXML(QString::fromLatin1(coluna), cte), QString()) << coluna;
    }
}

// Every way a CT-e is cancelled, one row each: what goes to the authority, what is written
// and what the user reads.
TEST_F(EnvioCTeTest, Cancelamento)
{
    // The situations differ in how far the CT-e went before the cancellation: typed only,
    // numbered, title settled, cancelled once, authorised. EventoRecusado has the same past as
    // Autorizado and differs only in the authority's answer.
    enum Situacao { Digitado, NumeradoNaoEnviado, Baixado, JaCancelado, Autorizado, EventoRecusado, Gerencial };
    struct Caso {
        Situacao situacao;
        const char *nome;
        QString servicoSefaz;   // the request expected at the authority ("" none)
        QString statusFinal;
        QString tituloFinal;    // instalments' status ("" no title)
        QString erro;           // "" success
    };
    const QString justificativa = QStringLiteral("Frete lançado em duplicidade");
    const QList<Caso> casos = {
        {Digitado, "digitado", QString(), QStringLiteral("EX"), QString(), QString()},
        {NumeradoNaoEnviado, "numerado e não enviado", QStringLiteral("CTeInutilizacaoV4"), QStringLiteral("EX"), QStringLiteral("X"), QString()},
        {Baixado, "título baixado", QString(), QStringLiteral("FT"), QStringLiteral("A"),
         QStringLiteral("Essa nota possui títulos que já foram baixados e/ou antecipados.")},
        {JaCancelado, "já cancelado", QString(), QStringLiteral("EX"), QStringLiteral("X"), QStringLiteral("Esse CTe já foi cancelado")},
        {Autorizado, "autorizado", QStringLiteral("CTeRecepcaoEventoV4"), QStringLiteral("EX"), QStringLiteral("X"), QString()},
        {EventoRecusado, "evento recusado", QStringLiteral("CTeRecepcaoEventoV4"), QStringLiteral("FT"), QStringLiteral("A"),
         QStringLiteral("Cancelamento rejeitado pela SEFAZ: 501 - Rejeicao: prazo de cancelamento superior ao previsto")},
        {Gerencial, "gerencial numerado", QString(), QStringLiteral("EX"), QStringLiteral("X"), QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        linhas.clear();
        // Digitado gets no instalments, hence its empty title status in the table. Gerencial has
        // the usual title but another operation, and the remaining cases share cteComTitulo.
        const int cte = c.situacao == Digitado ? inserirCTe(Decimal(1000), {}, {notaAutorizada(++numeroNota)})
                        : c.situacao == Gerencial
                            ? inserirCTe(Decimal(1000), {{Decimal(1000), QDate(2026, 12, 30)}}, {notaAutorizada(++numeroNota)}, OpFreteGerencial)
                            : cteComTitulo();
        // Both services are scripted in every case, so a request to the wrong one is answered and
        // then shows up in servicosPedidos.
        stub.definir(QStringLiteral("CTeInutilizacaoV4"), [](const QByteArray &) {
            return soapCTe(ServidorSefazStub::InutilizacaoCTe(102, QStringLiteral("135260000099999")));
        });
        stub.definir(QStringLiteral("CTeRecepcaoEventoV4"), [&c, cte](const QByteArray &) {
            // The key is read when the request arrives, since the CT-e has none yet when the
            // handler is set.
            const QString k = colunaCTeXML(QStringLiteral("ctexmlchave"), cte);
            return soapCTe(c.situacao == EventoRecusado ? ServidorSefazStub::EventoCTe(k, 501, QString())
                                                        : ServidorSefazStub::EventoCTe(k, 135, QStringLiteral("135260000077777")));
        });
        auto s = servico();
        // GerarXML is what numbers the CT-e, so Digitado skips it and reaches the cancellation
        // without a number.
        if (c.situacao != Digitado) {
            s->AdicionarCTe(cte);
            ASSERT_TRUE(s->GerarXML()) << erros().join(u'\n').toStdString();
        }
        // Both need the protocol recorded by the query: without it they would be numbered but not
        // authorised, which is another case.
        if (c.situacao == Autorizado || c.situacao == EventoRecusado) autorizar(*s, cte);
        if (c.situacao == Baixado) {
            // The document must be inserted first: the next command takes its code with currval,
            // which returns the last value drawn in this same session, and ties it to instalment 1
            // of this CT-e's title.
            ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, docsta) values (nextval('seq_doc'), 27001, 'BA')"));
            ExecutarComando(QStringLiteral("insert into cde (cdedoccod, cdecprpgcprcod, cdecprpgcprempparcod, cdecprpgcod) select currval('seq_doc'), "
                                           "cprcod, cprempparcod, 1 from cpr where cprctecod = :0"),
                            cte);
        }
        if (c.situacao == JaCancelado) {
            // The first cancellation has to work, otherwise the one measured below would not meet
            // a cancelled CT-e.
            s->Cancelar(cte, justificativa);
            ASSERT_TRUE(erros().isEmpty()) << erros().join(u'\n').toStdString();
        }
        const QString chave = colunaCTeXML(QStringLiteral("ctexmlchave"), cte);
        // Drops what the preparation left behind. In JaCancelado the first cancellation already
        // asked for CTeInutilizacaoV4, and the table expects no request from the second.
        stub.servicosPedidos.clear();
        stub.errosPedido.clear();
        linhas.clear();
        s->Cancelar(cte, justificativa);

        // The exact list is compared, so a repeated request fails as much as a missing one.
        EXPECT_EQ(stub.servicosPedidos, c.servicoSefaz.isEmpty() ? QStringList() : QStringList{c.servicoSefaz});
        EXPECT_TRUE(stub.errosPedido.isEmpty()) << stub.errosPedido.join(u'\n').toStdString();
        EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), c.statusFinal);
        // Gathers the distinct statuses of the instalments: all cancelled gives "X", a mixture
        // would give "A,X" and fail. coalesce turns the absence of a title into the empty text
        // used in the table.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(string_agg(distinct cprpgsta, ','), '') from cprpg join cpr on cprcod = cprpgcprcod "
                                                            "and cprempparcod = cprpgcprempparcod where cprctecod = :0"),
                                             cte)),
                  c.tituloFinal);
        if (c.erro.isEmpty()) {
            EXPECT_TRUE(erros().isEmpty()) << erros().join(u'\n').toStdString();
            EXPECT_EQ(linhas.last().texto, QStringLiteral("CTe cancelado com sucesso"));
            EXPECT_EQ(linhas.last().tipo, 3);
        } else {
            EXPECT_EQ(erros(), QStringList{c.erro});
            EXPECT_FALSE(textos().contains(QStringLiteral("CTe cancelado com sucesso")));
        }
        switch (c.situacao) {
        case Digitado:
            // The log opens with the three facts about the CT-e's state, in this order, before any
            // step of the cancellation.
            EXPECT_EQ(textos().mid(0, 3), (QStringList{QStringLiteral("NÃO Gerou Numeração"), QStringLiteral("NÃO Enviada p/ Receita"), QStringLiteral("Contábil")}));
            EXPECT_TRUE(textos().contains(QStringLiteral("CPR: 0")));
            break;
        case NumeradoNaoEnviado:
            // The protocol is the one in the stub's InutilizacaoCTe answer; it goes to the infinut
            // columns, apart from those of authorisation and cancellation.
            EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infinut_nprot"), cte), QStringLiteral("135260000099999"));
            EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infinut_dhrecbto"), cte), QStringLiteral("11/12/2026 09:15"));
            // the number of the emission's year, signed
            EXPECT_TRUE(stub.ultimoPedidoCTe.contains("<ano>26</ano>"));
            EXPECT_TRUE(stub.ultimoPedidoCTe.contains("<nCTIni>") && stub.ultimoPedidoCTe.contains("<Signature"));
            EXPECT_TRUE(textos().contains(QStringLiteral("Inutilizando na receita")));
            break;
        case Autorizado:
            EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infcanc_nprot"), cte), QStringLiteral("135260000077777"));
            EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infcanc_dhrecbto"), cte), QStringLiteral("11/12/2026 10:20"));
            // The event must quote the authorisation protocol, the one that autorizar had recorded
            // through the query.
            EXPECT_TRUE(stub.ultimoPedidoCTe.contains("<nProt>135260000012345</nProt>"));
            EXPECT_TRUE(stub.ultimoPedidoCTe.contains("<chCTe>" + chave.toUtf8() + "</chCTe>"));
            break;
        case EventoRecusado:
            EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infcanc_nprot"), cte), QString());
            // The refused event leaves the authorisation in place, so the CT-e is still valid with
            // its original protocol.
            EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infprot_nprot"), cte), QStringLiteral("135260000012345"));
            break;
        case Gerencial:
            EXPECT_TRUE(textos().contains(QStringLiteral("Gerencial")));
            // It was numbered like NumeradoNaoEnviado, yet its number is not voided at the
            // authority: no request and no protocol.
            EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexml_infinut_nprot"), cte), QString());
            break;
        // Baixado and JaCancelado are refused before any request, and the common checks above
        // already cover them.
        default:
            break;
        }
    }
    // refusals before anything is looked at
    auto s = servico();
    linhas.clear();
    s->Cancelar(0, QStringLiteral("qualquer"));
    // A justification made only of spaces counts as empty. The code 1 is not looked up, as the
    // expected error is about the text.
    s->Cancelar(1, QStringLiteral("  "));
    EXPECT_EQ(erros(), (QStringList{QStringLiteral("Informe o CT-e"), QStringLiteral("Informe a Justificativa de Cancelamento")}));
}

// Two workstations number two CT-e of one operation at once: distinct numbers.
TEST_F(EnvioCTeTest, DuasEstacoesNumeramCTeDaMesmaOperacao)
{
    // Both belong to the same operation, so they draw from the same numbering, which is what makes
    // them compete.
    const int primeiro = cteComTitulo(), segundo = cteComTitulo();
    // Zero until this thread learns the process number of its own session; the other thread needs
    // it to see when that session is blocked.
    std::atomic<int> pidPrincipal{0};
    std::atomic<bool> segurando{false};
    int numeroOutra = 0;
    std::thread outra([&] {
        // A connection of its own makes this a second database session; within a single one the
        // two would not block each other.
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_cte"));
        b->iniciarTransacao();
        TConsulta seq(QStringLiteral("select numero from f_seqnf(27001, 27601)"), b.get());
        seq.abrir();
        numeroOutra = seq.inteiro(QStringLiteral("numero"));
        TConsulta marca(QStringLiteral("update cte set ctenum = :0, cteserie = '1', ctesta = 'FT' where ctecod = :1"), b.get());
        marca.definirParametros(QVariantList{numeroOutra, primeiro});
        marca.executar();
        // Raised only after the number is taken and still uncommitted, the moment at which the
        // second invoicing has to wait.
        segurando = true;
        // Commits only once the main session is seen waiting, so the test goes through the real
        // conflict and not through two invoicings in a row.
        BancoTeste::aguardarBloqueio(pidPrincipal);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    QString erro;
    // An exception leaving here would destroy a thread not yet joined, which ends the whole
    // program. The message is kept and checked after the join.
    try {
        TServicoCTeFaturar(segundo).Faturar();
    } catch (const Excecao &e) {
        erro = e.mensagem();
    }
    outra.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    // Read after join, which makes the thread's write to this plain int visible here.
    EXPECT_EQ(numeroOutra, 1);
    EXPECT_EQ(colunaCTe(QStringLiteral("ctenum"), primeiro), QStringLiteral("1"));
    // This station waited for the commit and took the next number, with no repetition and no gap.
    EXPECT_EQ(colunaCTe(QStringLiteral("ctenum"), segundo), QStringLiteral("2"));
}

// Two workstations generate the same CT-e at once: one number, one title.
TEST_F(EnvioCTeTest, DuasEstacoesGeramOMesmoCTe)
{
    const int cte = cteComTitulo();
    std::atomic<int> pidPrincipal{0};
    std::atomic<bool> segurando{false};
    QString erroOutra;
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_cte2"));
        // the other workstation's invoicing, holding the CT-e row until this one waits on it
        b->iniciarTransacao();
        // Here the conflict is over the CT-e's own row, not just the numbering: Faturar below has
        // to wait until this transaction ends.
        TConsulta trava(QStringLiteral("select ctesta from cte where ctecod = :0 for update"), b.get());
        trava.definirParametro(0, cte);
        trava.abrir();
        TConsulta seq(QStringLiteral("select numero from f_seqnf(27001, 27601)"), b.get());
        seq.abrir();
        TConsulta marca(QStringLiteral("update cte set ctenum = :0, cteserie = '1', ctesta = 'FT' where ctecod = :1"), b.get());
        marca.definirParametros(QVariantList{seq.inteiro(QStringLiteral("numero")), cte});
        marca.executar();
        segurando = true;
        BancoTeste::aguardarBloqueio(pidPrincipal);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Must run on the connection that Faturar uses, since pg_backend_pid tells the process of the
    // session that asks.
    pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    QString erro;
    try {
        // When the lock is released the CT-e is already numbered with status FT. Faturar must
        // notice that and end without an error and without taking another number.
        TServicoCTeFaturar(cte).Faturar();
    } catch (const Excecao &e) {
        erro = e.mensagem();
    }
    outra.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(colunaCTe(QStringLiteral("ctenum"), cte), QStringLiteral("1"));
    // The sequence still stands at 1, so no number was drawn and thrown away; the CT-e's own
    // number alone would not show that.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 27001 and ellaycod = 27601")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprctecod = :0"), cte), 0);   // the other one bills it
}
