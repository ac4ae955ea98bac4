#pragma once
// Import declaration (DI) files for the reader's and the entry's tests: two additions, of
// three goods ("001": rate 5,0000) and two goods ("002": rate 5,2000), with the broker's free
// text in layout A (any broker) or B (the broker that writes the calculation statement).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace di {

// One addition: the goods as "description;quantity (5 decimals);unit value (7 decimals)".
inline QString Adicao(const QString &numero, const QString &moeda, const QString &reais, const QString &base, const QString &aliqII,
                      const QString &aliqIPI, const QStringList &mercadorias, const QString &numeroDI = QStringLiteral("2612345678"))
{
    QString a = QStringLiteral("<adicao>");
    if (!numeroDI.isNull()) a += QStringLiteral("<numeroDI>%1</numeroDI>").arg(numeroDI);
    a += QStringLiteral("<numeroAdicao>%1</numeroAdicao><condicaoVendaValorMoeda>%2</condicaoVendaValorMoeda>"
                        "<condicaoVendaValorReais>%3</condicaoVendaValorReais><pisCofinsBaseCalculoValor>%4</pisCofinsBaseCalculoValor>"
                        "<pisPasepAliquotaAdValorem>00210</pisPasepAliquotaAdValorem><pisPasepAliquotaValorRecolher>0</pisPasepAliquotaValorRecolher>"
                        "<cofinsAliquotaAdValorem>00965</cofinsAliquotaAdValorem><cofinsAliquotaValorRecolher>0</cofinsAliquotaValorRecolher>"
                        "<iiBaseCalculo>%4</iiBaseCalculo><iiAliquotaAdValorem>%5</iiAliquotaAdValorem><iiAliquotaValorRecolher>0</iiAliquotaValorRecolher>"
                        "<ipiAliquotaAdValorem>%6</ipiAliquotaAdValorem><ipiAliquotaValorRecolher>0</ipiAliquotaValorRecolher>")
             .arg(numero, moeda, reais, base, aliqII, aliqIPI);
    int k = 0;
    for (const QString &m : mercadorias) {
        const QStringList p = m.split(QLatin1Char(';'));
        a += QStringLiteral("<mercadoria><descricaoMercadoria>%1</descricaoMercadoria><numeroSequencialItem>%2</numeroSequencialItem>"
                            "<quantidade>%3</quantidade><unidadeMedida>UN</unidadeMedida><valorUnitario>%4</valorUnitario></mercadoria>")
                 .arg(p.value(0))
                 .arg(++k)
                 .arg(p.value(1), p.value(2));
    }
    return a + QStringLiteral("</adicao>");
}

// addition "001": three goods worth 1000, 1000 and 2000 reais; customs value 4 400,00
inline QString Adicao1(const QString &numero = QStringLiteral("001"), const QString &quantidade1 = QStringLiteral("001000000"))
{
    return Adicao(numero, QStringLiteral("100000"), QStringLiteral("500000"), QStringLiteral("440000"), QStringLiteral("01400"),
                  QStringLiteral("01000"),
                  {QStringLiteral("PARAFUSO INOX M6;") + quantidade1 + QStringLiteral(";0200000000"), QStringLiteral("PORCA INOX M6;000500000;0400000000"),
                   QStringLiteral("ARRUELA INOX M6;000400000;1000000000")});
}
// addition "002": two goods worth 780 and 364 reais; customs value 1 300,00
inline QString Adicao2()
{
    return Adicao(QStringLiteral("002"), QStringLiteral("50000"), QStringLiteral("260000"), QStringLiteral("130000"), QStringLiteral("01600"),
                  QStringLiteral("00500"), {QStringLiteral("BROCA 8MM;000300000;0500000000"), QStringLiteral("BROCA 4MM;000700000;0100000000")});
}

inline QString TextoComum()
{
    return QStringLiteral("PESO LIQUIDO: 1.234,56 Kgs\nPESO BRUTO..: 1.300,00 Kgs\n"
                          "PIS/COFINS.......................: R$ 123,45 PIS IMPORTAçãO \n"
                          "I.P.I. IMPORTAçãO RECOLHIDO.................: R$ 567,89 VALOR BASE PIS\n"
                          "ICMS.....: 1.560,00 Frete Internacional\n");
}

// layout A: block numbers as written (the first one by default "001")
inline QString TextoLayoutA(const QString &bloco1 = QStringLiteral("001"))
{
    return TextoComum() + QStringLiteral("DADOS COMISSARIA: DESPACHOS SANTOS LTDA ENDERECO: RUA DO PORTO 1\n") +
           QStringLiteral("ADICAO.............: %1 NCM 73181500\nDespesas Aduaneiras: 100,00 Taxa Siscomex\nTaxa Siscomex......: 154,23 Base CAlculo PIS\n"
                          "Base CAlculo ICMS..: 7.000,00 ICMS...............: 18,00 Red: 0,00 R$ 1.260,00 CAmbio 5,0000\n")
               .arg(bloco1) +
           QStringLiteral("ADICAO.............: 002 NCM 82075011\nDespesas Aduaneiras: 30,00 Taxa Siscomex\nTaxa Siscomex......: 50,00 Base CAlculo PIS\n"
                          "Base CAlculo ICMS..: 0,00 ICMS...............: 18,00 Red: 0,00 R$ 300,00 CAmbio 5,2000\n");
}

inline QString TextoLayoutB(const QString &bloco1 = QStringLiteral("1"), bool fimBloco2 = true)
{
    return TextoComum() +
           QStringLiteral("DADOS COMISSARIA: VORNAST ASSESSORIA DE IMPORTACAO E EXPORTACAO LTDA. ENDERECO: AV. DO PORTO 2\n"
                          "DEMONSTRATIVO DE CALCULOS:\n") +
           QStringLiteral("ADIÇÃO: %1 - NCM: 73181500\nVALOR ADUANEIRO .......R$ 4.400,00 I.I. 616,00\nTX.SISCOMEX............R$ 154,23\n").arg(bloco1) +
           (fimBloco2 ? QStringLiteral("ADIÇÃO: 2 - NCM: 82075011\n") : QStringLiteral("ADIÇÃO: 2 NCM 82075011\n")) +
           QStringLiteral("VALOR ADUANEIRO .......R$ 1.300,00 I.I. 208,00\nTX.SISCOMEX............R$ 50,00\nFIM\n");
}

inline QByteArray Arquivo(const QString &adicoes, const QString &texto, const QString &data = QStringLiteral("20261201"))
{
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ListaDeclaracoes><declaracaoImportacao>");
    if (!data.isNull()) x += QStringLiteral("<dataRegistro>%1</dataRegistro>").arg(data);
    x += adicoes;
    if (!texto.isNull()) x += QStringLiteral("<informacaoComplementar>") + texto.toHtmlEscaped() + QStringLiteral("</informacaoComplementar>");
    x += QStringLiteral("</declaracaoImportacao></ListaDeclaracoes>\n");
    return x.toUtf8();
}

inline QByteArray LayoutA() { return Arquivo(Adicao1() + Adicao2(), TextoLayoutA()); }
inline QByteArray LayoutB() { return Arquivo(Adicao1() + Adicao2(), TextoLayoutB()); }

} // namespace di
