#include "sales/orders/FormDescPV.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "sales/orders/RegrasDescontoPV.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDescPV::TFormDescPV(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormDescPV"));
    setWindowTitle(QStringLiteral("Desconto de Pedido de Venda"));
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(new QLabel(QStringLiteral("DESCONTO DE PEDIDO DE VENDA [v15.03.25.01]"), this));
    auto *barra = new QHBoxLayout;
    tbNovo = new QPushButton(QStringLiteral("&Novo"), this);
    tbGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    tbExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    // the standard names: each button follows its right
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbExcluir->setObjectName(QStringLiteral("tbExcluir"));
    barra->addWidget(tbNovo);
    barra->addWidget(tbGravar);
    barra->addWidget(tbExcluir);
    barra->addStretch();
    layout->addLayout(barra);
    auto *campos = new QFormLayout;
    LabelCodigo = new QLabel(this);
    DBEditCli = new QLineEdit(this);
    DBEditRca = new QLineEdit(this);
    DBEditPlpg = new QLineEdit(this);
    DBEditPerc = new QLineEdit(this);
    campos->addRow(QStringLiteral("Código"), LabelCodigo);
    campos->addRow(QStringLiteral("Cliente"), DBEditCli);
    campos->addRow(QStringLiteral("Rca"), DBEditRca);
    campos->addRow(QStringLiteral("Plano"), DBEditPlpg);
    campos->addRow(QStringLiteral("% Desc,"), DBEditPerc);
    layout->addLayout(campos);
    layout->addStretch();
    connect(tbNovo, &QPushButton::clicked, this, &TFormDescPV::tbNovoClick);
    connect(tbGravar, &QPushButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbExcluir, &QPushButton::clicked, this, [this] { tbExcluirClick(); });
}

void TFormDescPV::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    LimparRegra();
}

void TFormDescPV::LimparRegra()
{
    m_codigo = 0;
    LabelCodigo->setText(QStringLiteral("0"));
    for (QLineEdit *e : {DBEditCli, DBEditRca, DBEditPlpg, DBEditPerc}) e->clear();
    DBEditRca->setFocus();
}

bool TFormDescPV::tbAlterarClick(int codigo)
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    try {
        VerificarRegraAlteravel(codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    const QVariantList r = SelecionarValor(QStringLiteral("select descpvcliparcod, descpvrcaparcod, descpvplpgcod, descpvperc from descontopv where descpvcod = :0"),
                                           codigo)
                               .toList();
    m_codigo = codigo;
    LabelCodigo->setText(QString::number(codigo));
    DBEditCli->setText(QString::number(ValorInteiro(r.value(0))));
    DBEditRca->setText(QString::number(ValorInteiro(r.value(1))));
    DBEditPlpg->setText(QString::number(ValorInteiro(r.value(2))));
    DBEditPerc->setText(ValorDecimal(r.value(3)).paraTextoBR(2, false));
    return true;
}

bool TFormDescPV::tbGravarClick()
{
    if (!exigirDireito(m_codigo > 0 ? TDireito::Alterar : TDireito::Incluir)) return false;
    RegraDescontoPV regra;
    regra.codigo = m_codigo;
    regra.cliente = DBEditCli->text().trimmed().toInt();
    regra.rca = DBEditRca->text().trimmed().toInt();
    regra.plano = DBEditPlpg->text().trimmed().toInt();
    QString perc = DBEditPerc->text().trimmed();
    perc.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    Decimal::tentarLer(perc, regra.percentual);
    try {
        m_codigo = GravarRegraDescontoPV(regra, ParceiroUsuarioLogado);
    } catch (const ErroRegraDescontoPV &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        if (e.campo() == QLatin1String("descpvperc")) DBEditPerc->setFocus();
        return false;
    }
    LabelCodigo->setText(QString::number(m_codigo));
    return true;
}

bool TFormDescPV::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_codigo <= 0) return false;
    if (MostrarMensagem(QStringLiteral("Deseja excluir o Desconto do Pedido ") + DBEditCli->text() + QStringLiteral(" ?"), tmExclusao) != mrYes) return false;
    try {
        ExcluirRegraDescontoPV(m_codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    LimparRegra();
    return true;
}
