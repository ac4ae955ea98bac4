#include "registers/parties/geography/FormZona.h"

#include "framework/input/CompCtrl.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/DuplicacaoRegistro.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"

#include <QLineEdit>

TFormZona::TFormZona(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formzona"), pai)
{
    setObjectName(QStringLiteral("FormZona"));
    // a copy is a new record
    protegerAcao(BotaoBarra(this, QStringLiteral("tbCopiar")), TDireito::Incluir);
    setWindowTitle(QStringLiteral("Manuteção de Zona de Frete"));
    definirTitulo(QStringLiteral("ZONA DE FRETE [v20.07.07.01]"));

    DBEdit3 = Painel->adicionarCampo(QStringLiteral("DBEdit3"), QStringLiteral("Descrição"), QStringLiteral("zonades"));
    TCompCtrl::Create(DBEdit3)->MaiusculasSemAcento();

    ConfigurarExclusao(QStringLiteral("zonades"), QStringLiteral(" a Zona"));
    ConfigurarBusca(QStringLiteral("select zonacod,zonades from zona where zonades like :0 order by zonades"), QStringLiteral("zonades"));
    ConfigurarListagem(QStringLiteral("Zonas"), QStringLiteral("select zonacod,zonades from zona order by zonades"));
}

void TFormZona::tbCopiarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    TDataSet *ds = dataSet();
    if (!ds || !ds->ativo() || ds->vazio() || ds->editando()) return;
    const QVariant codigo = ds->campo(QStringLiteral("zonacod")).valor();
    ExecutarGravacao([&] {
        DuplicarRegistro(FonteDados, {}, QStringLiteral("select * from zona where zonacod = :0"), codigo);
        ds->campo(QStringLiteral("zonacod")).definirValor(0);   // a new zone, not the copied one
    });
}
