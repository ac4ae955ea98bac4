// The import declaration reader must cost about what the XML parse itself costs: on a
// declaration of 200 additions of 50 goods with 1 MB of the broker's free text, the whole
// load (model, free-text layout, per-product costs) at most 2x a bare QXmlStreamReader pass
// over the same file, and the load of twice the additions (and twice the free text) at most
// 1.5x the time per addition of the smaller one.
//
//   bench_declaracao_importacao [--fumaca] [Google Benchmark arguments]
#include "fumaca.h"

#include "purchasing/orders/importacao/NotaImportacao.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<int64_t, QByteArray> g_arquivos;

// n additions of 50 goods, the free text in layout A with one block per addition and filler
// lines up to about 1 MB for every 200 additions
const QByteArray &Declaracao(int64_t adicoes)
{
    QByteArray &x = g_arquivos[adicoes];
    if (!x.isEmpty()) return x;
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ListaDeclaracoes><declaracaoImportacao><dataRegistro>20261201</dataRegistro>");
    QString texto = QStringLiteral("PESO LIQUIDO: 1.234,56 Kgs\nPESO BRUTO..: 1.300,00 Kgs\nPIS/COFINS.......................: R$ 123,45 PIS IMPORTAçãO \n"
                                   "I.P.I. IMPORTAçãO RECOLHIDO.................: R$ 567,89 VALOR BASE PIS\nICMS.....: 1.560,00 Frete Internacional\n"
                                   "DADOS COMISSARIA: DESPACHOS SANTOS LTDA ENDERECO: RUA DO PORTO 1\n");
    const QString enchimento = QStringLiteral("OBSERVACOES DO DESPACHANTE SOBRE A CARGA, O EMBARQUE E A ARMAZENAGEM NO PORTO DE SANTOS - ");
    for (int64_t a = 1; a <= adicoes; ++a) {
        const QString num = QStringLiteral("%1").arg(a, 3, 10, QLatin1Char('0'));
        s += QStringLiteral("<adicao><numeroDI>2612345678</numeroDI><numeroAdicao>%1</numeroAdicao><condicaoVendaValorMoeda>100000</condicaoVendaValorMoeda>"
                            "<condicaoVendaValorReais>500000</condicaoVendaValorReais><pisCofinsBaseCalculoValor>440000</pisCofinsBaseCalculoValor>"
                            "<pisPasepAliquotaAdValorem>00210</pisPasepAliquotaAdValorem><pisPasepAliquotaValorRecolher>0</pisPasepAliquotaValorRecolher>"
                            "<cofinsAliquotaAdValorem>00965</cofinsAliquotaAdValorem><cofinsAliquotaValorRecolher>0</cofinsAliquotaValorRecolher>"
                            "<iiBaseCalculo>440000</iiBaseCalculo><iiAliquotaAdValorem>01400</iiAliquotaAdValorem><iiAliquotaValorRecolher>0</iiAliquotaValorRecolher>"
                            "<ipiAliquotaAdValorem>01000</ipiAliquotaAdValorem><ipiAliquotaValorRecolher>0</ipiAliquotaValorRecolher>")
                 .arg(num);
        for (int m = 1; m <= 50; ++m)
            s += QStringLiteral("<mercadoria><descricaoMercadoria>MERCADORIA %1 DA ADICAO %2</descricaoMercadoria><numeroSequencialItem>%1</numeroSequencialItem>"
                                "<quantidade>00%300000</quantidade><unidadeMedida>UN</unidadeMedida><valorUnitario>0%4000000</valorUnitario></mercadoria>")
                     .arg(m)
                     .arg(num)
                     .arg(m % 9 + 1)
                     .arg(m % 7 + 1);
        s += QStringLiteral("</adicao>");
        texto += QStringLiteral("ADICAO.............: %1 NCM 73181500\nDespesas Aduaneiras: 100,00 Taxa Siscomex\nTaxa Siscomex......: 154,23 Base CAlculo PIS\n"
                                "Base CAlculo ICMS..: 7.000,00 ICMS...............: 18,00 Red: 0,00 R$ 1.260,00 CAmbio 5,0000\n")
                     .arg(num);
        for (int k = 0; k < 50; ++k) texto += enchimento + QString::number(k) + QLatin1Char('\n');
    }
    s += QStringLiteral("<informacaoComplementar>") + texto.toHtmlEscaped() + QStringLiteral("</informacaoComplementar></declaracaoImportacao></ListaDeclaracoes>");
    x = s.toUtf8();
    return x;
}

void Ler(int64_t adicoes)
{
    TNotaFiscal n;
    n.Carregar(Declaracao(adicoes));
    benchmark::DoNotOptimize(n.ValorProdutos);
}

void LerPuro(int64_t adicoes)
{
    QXmlStreamReader r(Declaracao(adicoes));
    qint64 textos = 0;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::Characters) textos += r.text().size();
    benchmark::DoNotOptimize(textos);
}

// The reader and the bare pass over both declarations, timed in turns in one case (fumaca.h):
// as four cases apart, each some tens of milliseconds a run, the reader of 200 additions and
// its bare pass were timed seconds apart and their ratio followed what ran beside them.
std::vector<zvbench::Turno> Turnos(const std::vector<int64_t> &tamanhos)
{
    std::vector<zvbench::Turno> t;
    for (int64_t n : tamanhos) {
        t.push_back({"Leitor_" + std::to_string(n), [n] { Ler(n); }});
        t.push_back({"XmlPuro_" + std::to_string(n), [n] { LerPuro(n); }});
    }
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    const std::vector<int64_t> tamanhos = zvbench::Tamanhos({200, 400});
    const int64_t maior = tamanhos.back();
    zvbench::CasoEmTurnos("Declaracoes", maior, [tamanhos](int64_t) { for (int64_t n : tamanhos) Declaracao(n); }, Turnos(tamanhos))
        ->Unit(benchmark::kMillisecond);
    int status = zvbench::Executar(argc, argv);
    const auto nome = [maior](const char *turno, int n) { return std::string(turno) + "_" + std::to_string(n) + "/" + std::to_string(maior); };
    if (!zvbench::AlvoRazao("leitura da DI / QXmlStreamReader puro, 200 adições", nome("Leitor", 200), nome("XmlPuro", 200), 2.0)) status = 1;
    if (!zvbench::AlvoLinear("leitura da DI, tempo por adição, 400 / 200", nome("Leitor", 200), 200, nome("Leitor", 400), 400, 1.5)) status = 1;
    return zvbench::Concluir(status);
}
