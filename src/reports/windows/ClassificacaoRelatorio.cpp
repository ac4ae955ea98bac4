/*
 * Declares the four classification filters and later binds one shared cascade to their controls.
 * FiltrosClassificacao comes first, because VincularClassificacao finds the controls in the built
 * window by the same parameter names. A parameter renamed in one function must be renamed in the
 * other.
 */
#include "reports/windows/ClassificacaoRelatorio.h"

#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"
#include "reports/windows/FormRelatorioParametros.h"

#include <QAbstractButton>
#include <QLineEdit>

QList<TFiltroRelatorio> FiltrosClassificacao(const QString &departamento, const QString &secao, const QString &categoria,
                                             const QString &subCategoria)
{
    const std::pair<QString, const char *> niveis[] = {{departamento, "P_DEPP"}, {secao, "P_SECP"}, {categoria, "P_CAT"}, {subCategoria, "P_SCAT"}};
    QList<TFiltroRelatorio> filtros;
    for (const auto &[rotulo, parametro] : niveis) {
        TFiltroRelatorio f;
        f.grupo = rotulo;
        f.tipo = TTipoFiltro::Lookup;
        f.parametro = QString::fromLatin1(parametro);
        // The edits get their lookup from the cascade in VincularClassificacao, so the window must
        // not bind one of its own to them.
        f.vincularLookup = false;
        filtros << f;
    }
    return filtros;
}

TCriadorLookUpDepartamentalizacao *VincularClassificacao(TFormRelatorioParametros *janela)
{
    // These three helpers turn a parameter name into the filter's index and then into its code
    // edit, description edit or button.
    auto codigo = [janela](const char *p) { return qobject_cast<QLineEdit *>(janela->ControleFiltro(janela->IndiceFiltro(QString::fromLatin1(p)))); };
    auto descricao = [janela](const char *p) { return qobject_cast<QLineEdit *>(janela->DescricaoFiltro(janela->IndiceFiltro(QString::fromLatin1(p)))); };
    auto botao = [janela](const char *p) { return janela->BotaoFiltro(janela->IndiceFiltro(QString::fromLatin1(p))); };
    // The arguments go level by level from department to sub-category, each as code, description
    // and button. The order has to be kept, since swapping two edits would still compile.
    return new TCriadorLookUpDepartamentalizacao(codigo("P_DEPP"), descricao("P_DEPP"), botao("P_DEPP"), codigo("P_SECP"), descricao("P_SECP"),
                                                 botao("P_SECP"), codigo("P_CAT"), descricao("P_CAT"), botao("P_CAT"), codigo("P_SCAT"),
                                                 descricao("P_SCAT"), botao("P_SCAT"), janela);
}
