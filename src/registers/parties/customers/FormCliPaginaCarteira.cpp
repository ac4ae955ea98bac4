// The "Dados da Carteira" page of the customer window: locality, sales area, promoter, group
// and representative (each with its list and "+" buttons), the hidden single price book and
// the visit days.
#include "framework/core/Aplicacao.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/FormCliControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace FormCliControles;

void TFormCli::montarPaginaCarteira(QWidget *p)
{
    m_paginasCliente << p;
    auto *f = new QFormLayout(p);
    // a code row with its list and "+" buttons, kept in the window's members
    auto codigo = [&](const char *rotulo, const char *nome, const char *campo, const TSQLLookupCliente &sql, const char *chave,
                      QLineEdit *&edit, QLineEdit *&descricao) {
        const QString base = QString::fromLatin1(nome).mid(9);   // "DBEditCli"
        const TLinhaCodigo l = criarLinhaCodigo(p, QString::fromLatin1(nome), QString::fromLatin1(campo), false, sql,
                                                {QStringLiteral("Edit") + (base.endsWith(QLatin1String("Cod")) ? base.chopped(3) : base) +
                                                 QStringLiteral("Des")},
                                                QString::fromLatin1(chave));
        BotoesLista << l.lista;
        f->addRow(QString::fromUtf8(rotulo), l.linha);
        edit = l.codigo;
        descricao = l.descricoes[0];
    };
    codigo("Localidade", "DBEditCliLocCod", "cliloccod", LookupsCliente::Localidade(), "formloc", DBEditCliLocCod, EditLocDes);
    codigo("Área de Venda", "DBEditCliAreaVenda", "cli_av_codigo", LookupsCliente::AreaVenda(), "formarea_venda", DBEditCliAreaVenda,
           EditAreaVendaDes);
    codigo("Promotor", "DBEditCliProm", "clipromparcod", LookupsCliente::Promotor(), "formprom", DBEditCliProm, EditPromDes);
    codigo("Grupo", "DBEditCliGrupo", "cli_cg_codigo", LookupsCliente::GrupoCliente(), "formcliente_grupo", DBEditCliGrupo, EditGrupoDes);
    codigo("RCA", "DBEditCliRCA", "clircaparcod", LookupsCliente::Representante(), "formrca", DBEditCliRCA, EditRCADes);

    // the single price book is kept on the customer but not offered here any more (the books
    // by company are)
    const TLinhaCodigo lp = criarLinhaCodigo(p, QStringLiteral("DBEditCliLpCod"), QStringLiteral("clilpcod"), false,
                                             LookupsCliente::LivroPrecoUnico(), {QStringLiteral("EditLpDes"), QStringLiteral("EditLpUF")});
    BotoesLista << lp.lista;
    DBEditCliLpCod = lp.codigo;
    EditLpDes = lp.descricoes[0];
    EditLpUF = lp.descricoes[1];
    lp.linha->setVisible(false);

    QGroupBox *visitas = Grupo(p, "GroupVisitas", "Visita Clientes");
    auto *lv = new QHBoxLayout(visitas);
    CheckTodos = Marcacao(visitas, "CheckTodos", "Todos");
    lv->addWidget(CheckTodos);
    static const char *const dias[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"};
    for (int i = 0; i < 7; ++i) {
        auto *c = Marcacao(visitas, (QByteArray("Check") + dias[i]).constData(), dias[i]);
        vincularPapel(c, TDMCli::ColunasVisita()[i]);
        lv->addWidget(c);
    }
    ComboVisita = Combo(visitas, "ComboVisita", {{"Semanal", 0}, {"Quinzenal Ímpar", 1}, {"Quinzenal Par", 2}});
    vincularPapel(ComboVisita, QStringLiteral("cli_tipo_visita"));
    lv->addWidget(ComboVisita);
    f->addRow(visitas);

    connect(CheckTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        if (DM) ExecutarTratandoExcecao([this, marcado] { DM->MarcarTodasVisitas(marcado); });
    });
}
