// Every reader of an outside file or answer against the same hostile inputs: a document nested
// 100 000 and 1 000 000 levels deep, an entity bomb and a file (or answer) past the reader's
// size. Each is refused in the system's words, nothing crashes and the memory the process
// holds stays bounded.
#include "edocs/cte/DacteCTe.h"
#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "edocs/nfe/LeitorNFe.h"
#include "edocs/nfe/ServicoSefazNFe.h"
#include "framework/core/Excecao.h"
#include "framework/net/RequisicaoHTTP.h"
#include "framework/text/LeituraExterna.h"
#include "purchasing/entry/DevolucaoCarregamento.h"
#include "purchasing/orders/frete/LeitorPlanilha.h"
#include "purchasing/orders/importacao/NotaImportacao.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/party/ConsultaCNPJ.h"
#include "reports/custom/DadosRelatorioJasper.h"
#include "shell/Novidades.h"
#include "support/EscritorZip.h"
#include "support/MemoriaProcesso.h"
#include "support/ServidorHttpStub.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <gtest/gtest.h>

namespace {

enum class TipoHostil { Niveis100Mil, Niveis1Milhao, BombaEntidades, Grande };

// the root is a loading map's, so even the reader that checks its root first meets the nesting
QByteArray xmlAninhadoLeitores(int niveis)
{
    return "<?xml version=\"1.0\"?><MAPA>" + QByteArray("<a>").repeated(niveis - 1) + QByteArray("</a>").repeated(niveis - 1) + "</MAPA>";
}

QByteArray jsonAninhadoLeitores(int niveis)
{
    return QByteArray("[").repeated(niveis) + QByteArray("]").repeated(niveis);
}

const QByteArray BombaLeitores = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                 "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                                 "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]><MAPA>&f;&f;&f;</MAPA>";

QString mensagemLeitor(const std::function<void()> &ler)
{
    try {
        ler();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return {};
}

QString gravarLeitor(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return caminho;
}

// a file of that size whose bytes are never written (sparse)
QString arquivoGrandeLeitores(const QString &caminho, qint64 tamanho)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly)) f.resize(tamanho);
    return caminho;
}

struct TLeitorExterno {
    const char *nome;
    bool json;
    // the reader over the hostile document (bytes, or the file it was written to); the
    // refusal in words ("" when it took the document)
    std::function<QString(const QByteArray &documento, const QString &arquivo)> ler;
    // the same reader over a file or answer past its size
    std::function<QString(const QString &pasta)> grande;
    QString inicio;   // how its refusals begin
};

TEST(LeitoresExternosTest, TodoLeitorRecusaDocumentoHostilEmPalavras)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ServidorHttpStub servidor;
    servidor.definir(QStringLiteral("/grande"), RespostaStub::texto(QByteArray(TamanhoMaximoRespostaHTTP + 1024, ' '), "text/xml"));
    // an answer past the size is refused by the one HTTP client every service answer comes through
    const auto respostaGrande = [&servidor](const QString &) {
        const TRespostaHTTP r = ObterHTTPAguardando(QUrl(servidor.base() + QStringLiteral("/grande")), {}, 30000);
        return r.ok ? QString() : r.erro;
    };
    const QString excedeResposta = QStringLiteral("A resposta de 127.0.0.1:");

    const std::vector<TLeitorExterno> leitores = {
        {"postal code answer", false,
         [](const QByteArray &d, const QString &) { return mensagemLeitor([&] { LerRespostaCEP(d); }); }, respostaGrande,
         QStringLiteral("Resposta inválida do serviço de CEP")},
        {"CNPJ answer", true, [](const QByteArray &d, const QString &) { return mensagemLeitor([&] { LerRespostaCNPJ(d); }); }, respostaGrande,
         QStringLiteral("")},
        {"news answer", true,
         [](const QByteArray &d, const QString &) {
             TNewsItemArray itens;
             QString motivo;
             return LerNovidades(d, itens, &motivo) ? QString() : motivo;
         },
         respostaGrande, QStringLiteral("Resposta inválida do servidor de novidades")},
        {"authority answer", false,
         [](const QByteArray &d, const QString &) { return LerRetornoSefazNFe(d, QStringLiteral("retConsStatServ"), 2).erro; }, respostaGrande,
         QStringLiteral("Resposta inválida da SEFAZ: ")},
        {"loading map file", false,
         [](const QByteArray &, const QString &a) { return mensagemLeitor([&] { LerArquivoMapaCarregamento(a); }); },
         [](const QString &p) {
             return mensagemLeitor(
                 [&] { LerArquivoMapaCarregamento(arquivoGrandeLeitores(p + QStringLiteral("/mapa.xml"), TamanhoMaximoMapaCarregamento + 1)); });
         },
         QStringLiteral("")},
        {"freight spreadsheet", false,
         [](const QByteArray &d, const QString &a) {
             const QString xlsx = gravarLeitor(a + QStringLiteral(".xlsx"), MontarZipTeste({{QStringLiteral("xl/worksheets/sheet1.xml"), d, true}}));
             return mensagemLeitor([&] { LerPlanilha(xlsx); });
         },
         [](const QString &p) {
             const QString xlsx = gravarLeitor(p + QStringLiteral("/grande.xlsx"),
                                               MontarZipTeste({{QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray(TamanhoMaximoPartePlanilha + 1, ' '), true}}));
             return mensagemLeitor([&] { LerPlanilha(xlsx); });
         },
         QStringLiteral("A planilha não pode ser importada: ")},
        {"custom report definition", false,
         [](const QByteArray &, const QString &a) {
             TDadosRelatorioJasper d;
             return mensagemLeitor([&] { d.CarregarArquivo(a); });
         },
         [](const QString &p) {
             TDadosRelatorioJasper d;
             return mensagemLeitor([&] { d.CarregarArquivo(arquivoGrandeLeitores(p + QStringLiteral("/rel.xml"), TamanhoMaximoDefinicaoRelatorio + 1)); });
         },
         QStringLiteral("")},
        {"import declaration", false,
         [](const QByteArray &, const QString &a) {
             TNotaFiscal n;
             return mensagemLeitor([&] { n.CarregarArquivo(a); });
         },
         [](const QString &p) {
             TNotaFiscal n;
             return mensagemLeitor([&] { n.CarregarArquivo(arquivoGrandeLeitores(p + QStringLiteral("/di.xml"), TNotaFiscal::TamanhoMaximo + 1)); });
         },
         QStringLiteral("O arquivo")},
        {"supplier NF-e", false,
         [](const QByteArray &d, const QString &) {
             TNotaLidaNFe nota;
             return ConferirNFeFornecedor(d, QString(), nota);
         },
         [](const QString &) {
             TNotaLidaNFe nota;
             return ConferirNFeFornecedor(QByteArray(TamanhoMaximoNFeFornecedor + 1, ' '), QString(), nota);
         },
         QStringLiteral("O arquivo XML")},
        {"NF-e file", false, [](const QByteArray &d, const QString &) { return mensagemLeitor([&] { LerNotaNFe(d); }); },
         [](const QString &p) {
             return mensagemLeitor(
                 [&] { LerNotaNFe(LerArquivoExterno(arquivoGrandeLeitores(p + QStringLiteral("/nfe.xml"), TamanhoMaximoNFeFornecedor + 1), TamanhoMaximoNFeFornecedor)); });
         },
         QStringLiteral("O arquivo")},
        {"CT-e file", false,
         [](const QByteArray &d, const QString &a) { return mensagemLeitor([&] { SalvarDactePDF(d, QString(), a + QStringLiteral(".pdf")); }); },
         [](const QString &p) {
             return mensagemLeitor([&] {
                 SalvarDactePDF(LerArquivoExterno(arquivoGrandeLeitores(p + QStringLiteral("/cte.xml"), TamanhoMaximoNFeFornecedor + 1), TamanhoMaximoNFeFornecedor),
                                QString(), p + QStringLiteral("/cte.pdf"));
             });
         },
         QStringLiteral("O arquivo")},
    };

    const QByteArray xml100Mil = xmlAninhadoLeitores(100000), xml1Milhao = xmlAninhadoLeitores(1000000);
    const QByteArray json100Mil = jsonAninhadoLeitores(100000), json1Milhao = jsonAninhadoLeitores(1000000);
    const qint64 antes = PicoMemoriaProcesso();
    int n = 0;
    for (const TLeitorExterno &l : leitores) {
        for (const TipoHostil tipo : {TipoHostil::Niveis100Mil, TipoHostil::Niveis1Milhao, TipoHostil::BombaEntidades, TipoHostil::Grande}) {
            SCOPED_TRACE(std::string(l.nome) + " / " +
                         (tipo == TipoHostil::Niveis100Mil    ? "100 000 levels"
                          : tipo == TipoHostil::Niveis1Milhao ? "1 000 000 levels"
                          : tipo == TipoHostil::BombaEntidades ? "entity bomb"
                                                                : "oversized"));
            const QString sub = pasta.filePath(QString::number(++n));
            QString mensagem;
            if (tipo == TipoHostil::Grande) {
                QDir().mkpath(sub);
                mensagem = l.grande(sub);
                EXPECT_TRUE(mensagem.contains(QStringLiteral(" MB")) || mensagem.contains(QStringLiteral("excede o tamanho"))) << mensagem.toStdString();
            } else {
                const QByteArray documento = tipo == TipoHostil::BombaEntidades ? BombaLeitores
                                             : tipo == TipoHostil::Niveis100Mil  ? (l.json ? json100Mil : xml100Mil)
                                                                                 : (l.json ? json1Milhao : xml1Milhao);
                mensagem = l.ler(documento, gravarLeitor(sub + QStringLiteral(".xml"), documento));
                if (tipo != TipoHostil::BombaEntidades || !l.json) {
                    const bool porNiveis = tipo != TipoHostil::BombaEntidades;
                    const QString motivo = porNiveis ? (l.json ? MensagemProfundidadeJSON() : MensagemProfundidadeXML()) : MensagemDeclaracaoXML();
                    const bool declaracao = mensagem.contains(QStringLiteral("DOCTYPE")) || mensagem.contains(QStringLiteral("DTD")) ||
                                            mensagem.contains(QStringLiteral("declarações de tipo de documento"));
                    EXPECT_TRUE(mensagem.contains(motivo, Qt::CaseInsensitive) || (!porNiveis && declaracao)) << mensagem.toStdString();
                }
            }
            EXPECT_FALSE(mensagem.isEmpty()) << "refused in words";
            if (tipo != TipoHostil::Grande || !l.inicio.startsWith(QStringLiteral("Resposta inválida"))) {
                EXPECT_TRUE(mensagem.startsWith(l.inicio) || mensagem.startsWith(excedeResposta)) << mensagem.toStdString();
            }
        }
    }
    const qint64 depois = PicoMemoriaProcesso();
    if (antes > 0) {
        EXPECT_LE(depois - antes, 160ll * 1024 * 1024) << "the memory held stayed bounded";
    }
}

} // namespace
