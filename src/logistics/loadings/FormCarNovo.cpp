/*
 * Shows the filter dialog with four code boxes (company, seller, customer group and operation),
 * each able to hold several codes, and turns them into the lists of a TFiltroMontagem. The last
 * accepted filter is kept in one static object shared by all instances. The constructor fills the
 * boxes from it, and "&Selecionar" writes it before accepting, so callers can read it through
 * UltimoFiltro after the dialog is gone.
 */
#include "logistics/loadings/FormCarNovo.h"

#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Created empty on first use and kept until the program ends. It is returned by reference because
// the "&Selecionar" handler writes straight into it.
TFiltroMontagem &filtroGuardadoCarNovo()
{
    static TFiltroMontagem f;
    return f;
}

// Keeps the positive whole numbers, without repeats and in the order chosen: "7", " 7", "abc" and
// "0" give just 7. A missing lookup gives an empty list.
QList<int> codigosCarNovo(const TCriadorLookup *l)
{
    QList<int> r;
    if (!l) return r;
    for (const QString &c : l->CodigosSelecionados()) {
        bool ok = false;
        const int n = c.trimmed().toInt(&ok);
        if (ok && n > 0 && !r.contains(n)) r << n;
    }
    return r;
}

} // namespace

// Each query takes the code as its only parameter, and its first column is the text shown beside
// the box. The operation box falls in the default branch.
QString TFormCarNovo::SqlDescricao(int caixa)
{
    switch (caixa) {
    case Empresa: return QStringLiteral("select pardes as Descrição, parfan as Fantasia from par join emp on empparcod = parcod where parcod = :0");
    case Vendedor: return QStringLiteral("select pardes as Descrição, parfan as Fantasia from par join rca on rcaparcod = parcod where parcod = :0");
    case Grupo: return QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo = :0");
    // The coalesce matters: joining text with a null in SQL gives null, so an operation without
    // opnfsta would lose its whole description.
    default: return QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0");
    }
}

// The code comes first in each list, and :0 is the text matched against the description. Sellers
// are offered only when parsit is 'A', a test SqlDescricao does not make, so a stored code can
// still be described after that changes.
QString TFormCarNovo::SqlLista(int caixa)
{
    switch (caixa) {
    case Empresa:
        return QStringLiteral("select parcod, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join emp on empparcod = parcod "
                              "where pardes like :0 order by pardes");
    case Vendedor:
        return QStringLiteral("select parcod, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join rca on rcaparcod = parcod "
                              "where parsit = 'A' and pardes like :0 order by pardes");
    case Grupo:
        return QStringLiteral("select cg_codigo as Codigo, cg_descricao as Descrição from cliente_grupo where cg_descricao like :0 order by cg_descricao");
    default:
        return QStringLiteral("select opnfcod, opnfdes || ' - ' || coalesce(opnfsta, '') as Descrição from opnf "
                              "where opnfdes || ' - ' || coalesce(opnfsta, '') like :0 order by 2");
    }
}

TFormCarNovo::TFormCarNovo(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormCarNovo"));
    setWindowTitle(QStringLiteral("Filtro [v16.10.06.01]"));
    setWindowFlag(Qt::Tool);
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    // These arrays run in parallel, and position i is also the box number given to SqlDescricao,
    // SqlLista and m_lookups. Reordering one of them alone would tie a box to another box's query.
    QLineEdit **codigos[] = {&EditEmpresa, &EditVendedor, &EditGrupo, &EditOpnf};
    QLineEdit **descricoes[] = {&EditEmpresaDes, &EditVendedorDes, &EditGrupoDes, &EditOpnfDes};
    QToolButton **botoes[] = {&BotaoEmpresa, &BotaoVendedor, &BotaoGrupo, &BotaoOpnf};
    const char *rotulos[] = {"Empresa", "Vendedor", "Grupo Cliente", "OPNF"};
    const char *nomes[] = {"Empresa", "Vendedor", "Grupo", "Opnf"};
    for (int i = 0; i < 4; ++i) {
        auto *codigo = new QLineEdit(this);
        codigo->setObjectName(QStringLiteral("Edit%1").arg(QLatin1String(nomes[i])));
        codigo->setMaximumWidth(90);
        auto *descricao = new QLineEdit(this);
        descricao->setObjectName(QStringLiteral("Edit%1Des").arg(QLatin1String(nomes[i])));
        descricao->setReadOnly(true);
        auto *botao = new QToolButton(this);
        botao->setObjectName(QStringLiteral("Botao%1").arg(QLatin1String(nomes[i])));
        botao->setText(QStringLiteral("..."));
        g->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), this), i, 0);
        g->addWidget(codigo, i, 1);
        g->addWidget(botao, i, 2);
        g->addWidget(descricao, i, 3);
        *codigos[i] = codigo;
        *descricoes[i] = descricao;
        *botoes[i] = botao;
        m_lookups[i] = VincularLookupCodigo(codigo, botao, SqlDescricao(i), SqlLista(i), {descricao});
        // Lets each box hold more than one code, which is why the filter has lists and why
        // restoring it below treats one code and several differently.
        m_lookups[i]->MultiplaSelecao = true;
    }
    v->addLayout(g);
    auto *linha = new QHBoxLayout;
    linha->addStretch(1);
    BotaoSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    BotaoSelecionar->setObjectName(QStringLiteral("BotaoSelecionar"));
    BotaoSelecionar->setDefault(true);
    linha->addWidget(BotaoSelecionar);
    v->addLayout(linha);
    resize(560, 180);

    // the last choice of the program
    const TFiltroMontagem &u = filtroGuardadoCarNovo();
    // Same order as the arrays above, so list i goes back to box i.
    const QList<int> *listas[] = {&u.empresas, &u.vendedores, &u.gruposCliente, &u.operacoes};
    for (int i = 0; i < 4; ++i) {
        const QList<int> &l = *listas[i];
        // One code is shown with its description, looked up again now. Several, such as 12 and 15,
        // show TextoVarios in the code box and "12,15" in the description. An empty list leaves
        // both blank.
        if (l.size() == 1) {
            (*codigos[i])->setText(QString::number(l.first()));
            (*descricoes[i])->setText(DetalheBusca::Descrever(SqlDescricao(i), QString::number(l.first())).textos.value(0));
        } else if (l.size() > 1) {
            QStringList t;
            for (int c : l) t << QString::number(c);
            (*codigos[i])->setText(TextoVarios);
            (*descricoes[i])->setText(t.join(QLatin1Char(',')));
        }
    }
    // The stored filter changes only here, so closing the dialog in another way keeps the previous
    // choice. It is written before accept, so it is ready when exec returns.
    connect(BotaoSelecionar, &QPushButton::clicked, this, [this] {
        TFiltroMontagem &f = filtroGuardadoCarNovo();
        PreencherFiltro(f);
        accept();
    });
}

// Replaces the four lists and leaves the other fields of the filter as they came. The codes are
// read from the lookups, not from the text of the boxes.
void TFormCarNovo::PreencherFiltro(TFiltroMontagem &filtro) const
{
    filtro.empresas = codigosCarNovo(m_lookups[Empresa]);
    filtro.vendedores = codigosCarNovo(m_lookups[Vendedor]);
    filtro.gruposCliente = codigosCarNovo(m_lookups[Grupo]);
    filtro.operacoes = codigosCarNovo(m_lookups[Operacao]);
}

// Returns a copy, so changing it does not alter the stored choice. Before the first "&Selecionar"
// of the session its lists are empty.
TFiltroMontagem TFormCarNovo::UltimoFiltro() { return filtroGuardadoCarNovo(); }
