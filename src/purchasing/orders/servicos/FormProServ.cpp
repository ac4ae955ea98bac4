#include "purchasing/orders/servicos/FormProServ.h"

#include "framework/crud/PainelCadastro.h"
#include "framework/input/CompCtrl.h"

#include <QLineEdit>

TFormProServ::TFormProServ(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formproserv"), pai)
{
    setObjectName(QStringLiteral("FormProServ"));
    setWindowTitle(QStringLiteral("Cadastro de Serviços"));
    definirTitulo(QStringLiteral("SERVIÇOS [V20.03.13.01]"));
    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("proservdes"), 120);
    DBEditUn = Painel->adicionarCampo(QStringLiteral("DBEditUn"), QStringLiteral("Unidade"), QStringLiteral("proservun"), 10);
    DBEditRef = Painel->adicionarCampo(QStringLiteral("DBEditRef"), QStringLiteral("Referência"), QStringLiteral("proservref"), 20);
    DBEditNCM = Painel->adicionarCampo(QStringLiteral("DBEditNCM"), QStringLiteral("NCM"), QStringLiteral("proservncm"), 40);
    DBEditVl = Painel->adicionarCampo(QStringLiteral("DBEditVl"), QStringLiteral("Valor"), QStringLiteral("proservvl"));
    for (QLineEdit *e : {DBEditDes, DBEditUn, DBEditRef}) TCompCtrl::Create(e)->MaiusculasSemAcento();
    ConfigurarExclusao(QStringLiteral("proservdes"), QStringLiteral("o Serviço"));
    ConfigurarBusca(QStringLiteral("select proservcod,proservdes as descricao from proserv where proservdes like :0 order by proservdes"),
                    QStringLiteral("proservdes"));
    ConfigurarListagem(QStringLiteral("Serviços"),
                       QStringLiteral("select proservcod as Código,cast(proservdes as varchar(50)) as Descrição from proserv  order by Descrição"));
}
