/*
 * Guards the opening of goods-moving windows by asking the database for an open stock count and
 * the application for a visible order window. LiberadoFaturamento chains both guards and stops at
 * the first refusal, so the user sees one message at most.
 */
#include "shell/GuardasMenuClassico.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QWidget>

bool ContagemEstoqueAberta(int empresa, bool parcial)
{
    // With parcial the inv_parcial filter is dropped, so full and partial counts both match.
    if (parcial) return ExisteRegistro(QStringLiteral("select inv_id from inventario where inv_sta = 'AB' and inv_empparcod = :0 limit 1"), empresa);
    return ExisteRegistro(QStringLiteral("select inv_id from inventario where inv_parcial = 'N' and inv_sta = 'AB' and inv_empparcod = :0 limit 1"),
                          empresa);
}

bool LiberadoContagemEstoque(bool parcial, int tipoMensagem)
{
    if (!ContagemEstoqueAberta(EmpresaAtual, parcial)) return true;
    MostrarMensagem(kMensagemContagemEstoqueAberta, tipoMensagem);
    return false;
}

bool JanelaAbertaDaClasse(const QStringList &classes)
{
    // the single instance of the class, as the dispatcher keeps it, or any window of the class
    for (const QString &c : classes)
        if (QWidget *w = InstanciaFormulario(c); w && w->isVisible()) return true;
    // The class name must match exactly, so a window of a derived class is not found; hidden
    // windows do not count.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && classes.contains(QString::fromLatin1(w->metaObject()->className()))) return true;
    return false;
}

bool LiberadoFaturamento()
{
    // A partial count does not hold back invoicing, hence false.
    if (!LiberadoContagemEstoque(false)) return false;
    if (!JanelaAbertaDaClasse(JanelasPedido)) return true;
    MostrarMensagem(QStringLiteral("Esta tela não pode ser aberta enquanto houver alguma tela de pedido aberta.\r\n"
                                   "Feche as telas de pedido e tente novamente."),
                    tmInformacao);
    return false;
}
