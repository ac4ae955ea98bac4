/*
 * Decides whether a window over a product may close: at once outside an edit, otherwise by the
 * user's answer.
 */
#include "registers/products/retail/SaidaEdicaoProduto.h"

#include "framework/forms/Mensagem.h"
#include "registers/products/retail/DMProduto.h"
#include "registers/products/retail/ServicoCRUDProduto.h"

bool ConfirmarSaidaProduto(TDMProduto &dm, TServicoProdutoBase &servico, const std::function<void()> &gravar)
{
    if (!dm.Edicao.editando()) return true;
    const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
    if (r == mrYes) {
        gravar();
        // The edit state, not the return of gravar, tells whether the save took.
        return !dm.Edicao.editando();
    }
    if (r != mrNo) return false;
    servico.Cancelar();
    return true;
}
