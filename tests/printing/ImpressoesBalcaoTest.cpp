// The counter's print keys: the draft invoice of an invoiced order and the cashier's day of
// settlements, drawn without a preview; the keys registered with the print manager.
#include "sales/invoicing/FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "printing/ImpressoesBalcao.h"
#include "printing/RegistroImpressao.h"

#include <QTextDocument>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ImpressoesBalcaoTest : public BaseFaturamento {};

TEST_F(ImpressoesBalcaoTest, RascunhoEDemonstrativo)
{
    CriarPedido(91001, 901);
    TServicoFaturamento s;
    s.programaNFe = programaNFe();
    const TResultadoFaturamento r = s.FaturarPedidos({91001}, Dados());
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    ASSERT_EQ(r.notas.size(), 1);
    // The draft is asked for by the code the invoicing returned, while its text shows the invoice
    // number and series, 101 and 1.
    const int nota = r.notas.front();
    TParametrosRAV p;
    p.Definir(QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA TESTE"));
    p.Definir(QStringLiteral("P_NFCOD"), QString::number(nota));
    const QString texto = DocumentoRascunhoNF(p)->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("RASCUNHO DE NOTA FISCAL - SEM VALOR FISCAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Número: 101 - 1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE ÁGUA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FEIJAO")));

    TParametrosRAV inexistente;
    inexistente.Definir(QStringLiteral("P_NFCOD"), QStringLiteral("999999"));
    // A code with no invoice behind it must raise Excecao, not give an empty draft.
    EXPECT_THROW(DocumentoRascunhoNF(inexistente), Excecao);

    // Both settlements are dated now() so that they fall on the day passed in P_DT. They share one
    // collection type, and 10.50 + 4.25 gives the 14,75 looked for in the text.
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, docdevparcod, doctipo, docsta, docdsta, docv, doctccod) values "
                                   "(900, 901, 'CRC', 'BA', now(), 10.50, 9001), (900, 901, 'CRC', 'BA', now(), 4.25, 9001)"));
    TParametrosRAV d;
    d.Definir(QStringLiteral("P_DT"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    d.Definir(QStringLiteral("P_EMP"), QString::number(Empresa));
    const QString demonstrativo = DocumentoCaixaBalcao(d)->toPlainText();
    EXPECT_TRUE(demonstrativo.contains(QStringLiteral("CARTEIRA"))) << demonstrativo.toStdString();
    EXPECT_TRUE(demonstrativo.contains(QStringLiteral("14,75")));

    // The keys exist only after this call, so it must come before the lookups and before
    // ExecutarImpressao.
    RegistrarRotinasImpressao();
    for (const char *chave : {"PEDIDO_BALCAO", "RASCUNHO_NF", "CAIXA_BALCAO"}) EXPECT_TRUE(ImpressaoRegistrada(QString::fromLatin1(chave))) << chave;
    // Through the print manager, invoice code 0 is refused with the same exception type as an
    // unknown code given to the document directly.
    EXPECT_THROW(ExecutarImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=0")), Excecao);
}

} // namespace
