/*
 * Forwards invoice printing to a function installed at run time, so callers need no link to the
 * layouts. DefinirImpressaoNotasTexto must run before ImprimirNotasFiscais, which otherwise
 * raises.
 */
#include "sales/invoicing/ImpressaoNotasTexto.h"

#include "framework/core/Excecao.h"

namespace {
TImpressaoNotasTexto &impressaoNotasTexto()
{
    // Built on first use, so an installer running during the static initialisation of another unit
    // still finds it constructed.
    static TImpressaoNotasTexto impressao;
    return impressao;
}
} // namespace

void DefinirImpressaoNotasTexto(TImpressaoNotasTexto impressao) { impressaoNotasTexto() = std::move(impressao); }

int ImprimirNotasFiscais(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido, const TFiltroSQL &numero,
                         const TFiltroSQL &serie, const QString &natureza, const QString &impressora, const QString &observacao,
                         const QString &impressas, const QString &statusOculto, int a, int b)
{
    const TImpressaoNotasTexto &f = impressaoNotasTexto();
    if (!f) throw Excecao(QStringLiteral("A impressão de notas fiscais não está disponível."));
    return f(empresa, carregamento, pedido, numero, serie, natureza, impressora, observacao, impressas, statusOculto, a, b);
}
