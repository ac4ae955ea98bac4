#include "framework/crud/ExclusaoRegistro.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Mensagem.h"
#include "framework/db/TransacaoAtomica.h"

bool ConfirmarExclusao(const QString &nome, const QString &oQue)
{
    const QString texto = QStringLiteral("tem certeza que deseja excluir ") + oQue + QStringLiteral("\r\n\"") + nome + QStringLiteral("\"?");
    return MostrarMensagem(texto, tmExclusao) == mrYes;
}

bool ExcluirComConfirmacao(TFonteDados *fonte, const QString &nome, const QString &oQue)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return false;
    if (!ConfirmarExclusao(nome, oQue)) return false;
    ds->excluir();
    return true;
}

bool ExecutarExclusaoConfirmada(TFonteDados *fonte, const QString &sqlExclusao, const QVariant &argumentos)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds || !ds->ativo() || ds->vazio()) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmExclusao) != mrYes) return false;
    try {
        TTransacaoAtomica unidade(ds->banco());
        ExecutarComando(sqlExclusao, argumentos);
        unidade.confirmar();
    } catch (const Abortar &) {
        return false;
    } catch (const std::exception &e) {
        // rolled back already; the user must know the record was not deleted
        TratarExcecaoAplicacao(e);
        return false;
    }
    ds->confirmarAtualizacoes();
    ds->reabrir();
    return true;
}
