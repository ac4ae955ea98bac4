/*
 * Turns a typed product reference into the product's code, for a widget or for a data field. Both
 * ConverterReferenciaCodigo overloads pass their text and two callbacks, one that writes a code
 * and one that clears, to converter, so the same rules hold for both. converter asks
 * ProdutoDaReferencia for the code and then replaces, keeps or refuses the text.
 */
#include "framework/business/ReferenciaProduto.h"

#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TextoControle.h"

#include <functional>

namespace {

void converter(const QString &texto, int fornecedor, int empresa, const std::function<void(int)> &definirCodigo,
               const std::function<void()> &limpar)
{
    if (texto.isEmpty()) return;
    const int produto = ProdutoDaReferencia(texto, fornecedor, empresa);
    if (produto > 0) {
        definirCodigo(produto);
        return;
    }
    bool inteiro = false;
    const int codigo = texto.trimmed().toInt(&inteiro);
    // The reference search has already run, so a typed "123" becomes the code of the product whose
    // reference is "123", and stays as code 123 only when no product matched; "0" and "12A" are
    // refused. Whether a product with that code exists is not checked here.
    if (inteiro && codigo != 0) return;
    MostrarMensagem(QStringLiteral("Refência não cadastrada."), tmAdvertencia);
    limpar();
}

} // namespace

int ProdutoDaReferencia(const QString &referencia, int fornecedor, int empresa)
{
    // The union takes its column name from its first select, so produto.fpeprocod covers the fae
    // rows too. When several products share the reference, the lowest procod wins.
    if (fornecedor > 0)
        return ValorInteiro(SelecionarValor(QStringLiteral("select procod from pro join "
                                                           "(select fpeprocod from fpe where fpeforparcod = :0 and fpeempparcod = :1 "
                                                           " union "
                                                           " select faeprocod from fae where faeforparcod = :2 and faeempparcod = :3) as produto "
                                                           "on proref = :4 and produto.fpeprocod = procod "
                                                           "order by procod limit 1"),
                                            {fornecedor, empresa, fornecedor, empresa, referencia}));
    // Without a supplier the company plays no part in the search.
    return ValorInteiro(SelecionarValor(QStringLiteral("select procod from pro where proref = :0 order by procod limit 1"), referencia));
}

void ConverterReferenciaCodigo(QWidget *controle, int fornecedor, int empresa)
{
    if (!controle) return;
    converter(
        TextoControle(controle), fornecedor, empresa,
        [controle](int codigo) { DefinirTextoControle(controle, QString::number(codigo)); },
        [controle] { DefinirTextoControle(controle, QString()); });
}

void ConverterReferenciaCodigo(TCampo &campo, int fornecedor, int empresa)
{
    converter(
        campo.texto(), fornecedor, empresa, [&campo](int codigo) { campo.definirValor(codigo); }, [&campo] { campo.limpar(); });
}
