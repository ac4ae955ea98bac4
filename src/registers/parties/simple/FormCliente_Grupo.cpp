/*
 * Builds the maintenance screen for customer groups on top of TFormCRUDModulo, with
 * TDMGrupoCliente as its data module. The constructor does all the work: it adds the two fields,
 * attaches their input control, then hands over the texts and queries for deletion, search and
 * listing.
 */
#include "registers/parties/simple/FormCliente_Grupo.h"

#include "framework/input/CompCtrl.h"
#include "framework/crud/PainelCadastro.h"

#include <QLineEdit>

TFormCliente_Grupo::TFormCliente_Grupo(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formcliente_grupo"), pai)
{
    setObjectName(QStringLiteral("FormCliente_Grupo"));
    setWindowTitle(QStringLiteral("Manutenção de Grupos de Cliente"));
    definirTitulo(QStringLiteral("GRUPOS DE CLIENTE [v17.03.29.01]"));

    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("cg_descricao"));
    DBEdit2 = Painel->adicionarCampo(QStringLiteral("DBEdit2"), QStringLiteral("Sigla"), QStringLiteral("cg_sigla"));
    TCompCtrl::Create(DBEdit1);
    // Only the acronym gets the upper-case, unaccented rule; the description keeps the plain
    // control.
    TCompCtrl::Create(DBEdit2)->MaiusculasSemAcento();

    ConfigurarExclusao(QStringLiteral("cg_descricao"), QStringLiteral("o Grupo de Cliente "));
    // Search and listing return the same two columns in the same order; the search alone filters,
    // with its pattern bound to :0.
    ConfigurarBusca(QStringLiteral("select cg_codigo, cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao"),
                    QStringLiteral("cg_descricao"));
    ConfigurarListagem(QStringLiteral("Grupos de Cliente"),
                       QStringLiteral("select cg_codigo,cg_descricao from cliente_grupo order by cg_descricao"));
    definirTopicoAjuda(TopicoAjuda);
}

