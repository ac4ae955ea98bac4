// The pages and groups of the customer's child registers on the customer window.
#include "registers/parties/customers/FormCli.h"

#include "registers/parties/customers/PainelBancosCli.h"
#include "registers/parties/customers/PainelLivrosEmpresaCli.h"
#include "registers/parties/customers/PainelOutrosEnderecosCli.h"
#include "registers/parties/customers/PainelPlanosEspeciaisCli.h"
#include "registers/parties/customers/PainelProtecoesCli.h"
#include "registers/parties/customers/PainelReferenciasCli.h"
#include "registers/parties/customers/PainelSociosCli.h"
#include "registers/parties/customers/PainelTiposCobrancaCli.h"
#include "registers/parties/customers/PainelVendedoresAltCli.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page of that title, created at its place in the page order when it is not there yet.
QWidget *paginaCliente(QTabWidget *paginas, const QString &titulo)
{
    // Titles are both the key and the sort order: a caption that differs from the tab text would
    // create a second page instead of reusing the first.
    static const char *const ordem[] = {"Cliente", "Endereços", "Outros Endereços", "Dados da Carteira", "Dados Gerenciais", "Sócios", "Referências", "Consulta"};
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->tabText(i) == titulo) return paginas->widget(i);
    // The index ends up just after the last existing page that precedes the title in the order.
    // With tabs "Cliente", "Endereços" and "Dados da Carteira", "Outros Endereços" gets 1, then 2,
    // and is inserted at 2. A title outside the list goes after the last listed tab found.
    int indice = 0;
    for (const char *t : ordem) {
        if (QString::fromUtf8(t) == titulo) break;
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i) == QString::fromUtf8(t)) indice = i + 1;
    }
    auto *p = new QWidget(paginas);
    paginas->insertTab(indice, p, titulo);
    return p;
}

// A group added at the end of a page, whatever layout the page has.
void acrescentar(QWidget *pagina, QWidget *grupo)
{
    // A page just created by paginaCliente has no layout yet and gets a vertical one; on a form
    // layout the group takes a row of its own across both columns.
    if (!pagina->layout()) new QVBoxLayout(pagina);
    if (auto *f = qobject_cast<QFormLayout *>(pagina->layout())) f->addRow(grupo);
    else pagina->layout()->addWidget(grupo);
}

} // namespace

void TFormCli::FormCreate(QObject *sender)
{
    // The base goes first because each panel built next receives DM in its constructor.
    TFormCRUDParceiro::FormCreate(sender);
    montarPaineisFilhos();
}

void TFormCli::montarPaineisFilhos()
{
    QWidget *enderecos = paginaCliente(PageControl, QStringLiteral("Outros Endereços"));
    acrescentar(enderecos, new TPainelOutrosEnderecosCli(DM, enderecos));

    QWidget *carteira = paginaCliente(PageControl, QStringLiteral("Dados da Carteira"));
    acrescentar(carteira, new TPainelVendedoresAltCli(DM, carteira));

    QWidget *gerencial = paginaCliente(PageControl, QStringLiteral("Dados Gerenciais"));
    // One holder widget keeps the three groups side by side; added separately they would be
    // stacked on the page.
    auto *grupos = new QWidget(gerencial);
    auto *lg = new QHBoxLayout(grupos);
    lg->setContentsMargins(0, 0, 0, 0);
    lg->addWidget(new TPainelTiposCobrancaCli(DM, grupos));
    lg->addWidget(new TPainelLivrosEmpresaCli(DM, grupos));
    lg->addWidget(new TPainelPlanosEspeciaisCli(DM, grupos));
    acrescentar(gerencial, grupos);

    QWidget *socios = paginaCliente(PageControl, QStringLiteral("Sócios"));
    acrescentar(socios, new TPainelSociosCli(DM, socios));

    QWidget *referencias = paginaCliente(PageControl, QStringLiteral("Referências"));
    acrescentar(referencias, new TPainelReferenciasCli(DM, referencias));
    auto *abaixo = new QWidget(referencias);
    auto *la = new QHBoxLayout(abaixo);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(new TPainelBancosCli(DM, abaixo));
    la->addWidget(new TPainelProtecoesCli(DM, abaixo));
    acrescentar(referencias, abaixo);
    // Must stay last: the search goes through the whole window, and a group created after it would
    // miss this first update of its state.
    for (TGrupoFilhoCliente *g : findChildren<TGrupoFilhoCliente *>()) g->AtualizarEstado();
}
