/*
 * Runs the panel of alternative representatives, where one action both adds and removes. Enter in
 * the code edit, or a new choice in the list, reaches Confirmar, which hands the code to
 * AlternarVendedorAlternativo and then clears the edits for the next one. The find, save and
 * row-key overrides of the class do nothing, so Confirmar is the path by which this panel changes
 * rows.
 */
#include "registers/parties/customers/PainelVendedoresAltCli.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/text/TratamentoTexto.h"
#include "registers/parties/customers/DMCli.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The active representatives but the customer's main one (the program's own integer).
QString sqlVendedor(const TDMCli *dm, int tipo)
{
    const TCampo *principal = dm->QPapel.ativo() ? dm->QPapel.localizarCampo(QStringLiteral("clircaparcod")) : nullptr;
    // 0 means there is no main representative to leave out: customer dataset closed, field absent,
    // no row, or a null code. A dataset being edited counts as having a row even while it is
    // empty.
    const int codigo = principal && (!dm->QPapel.vazio() || dm->QPapel.editando()) && !principal->nulo() ? principal->inteiro() : 0;
    // Main code 5 gives " and rcaparcod <> 5". It lands in the on part of an inner join, where it
    // filters just as it would in where.
    const QString exclusao = codigo > 0 ? QStringLiteral(" and rcaparcod <> ") + QString::number(codigo) : QString();
    if (tipo == slDescricao)
        return QStringLiteral("select pardes from rca join par on rcaparcod=parcod ") + exclusao + QStringLiteral(" and parsit='A' where parcod=:0");
    return QStringLiteral("select parcod,pardes from rca join par on rcaparcod=parcod ") + exclusao +
           QStringLiteral(" and parsit='A' where pardes like :0 order by pardes");
}
} // namespace

TPainelVendedoresAltCli::TPainelVendedoresAltCli(TDMCli *dm, QWidget *pai) : TGrupoFilhoCliente(QStringLiteral("Vendedores Alternativos"), dm, false, pai)
{
    setObjectName(QStringLiteral("GroupVendedoresAlternativos"));
    EditCliRCACod = criarEdit("EditCliRCACod", 9);
    bbRCA = criarBotaoLista("bbRCAAlt");
    EditRCADes = criarDescricao("EditRCAAltDes");
    m_form->addRow(QStringLiteral("R.C.A."), linha({EditCliRCACod, bbRCA, EditRCADes}));
    // Enter and a blank are the panel's own; the list button stays the lookup's, and a code
    // chosen in its list is confirmed afterwards
    DeclararEnterProprio(EditCliRCACod);
    InstalarRotinaTecla(EditCliRCACod, [this](QChar &t) {
        if (t == u'\r' || t == u'\n') {
            t = QChar();
            Confirmar(EditCliRCACod);
        } else if (t == u' ') {
            t = QChar();
            if (bbRCA->isEnabled()) bbRCA->click();
        } else if (!t.isDigit() && t != u'\b') {
            t = QChar();
        }
    });
    Lookup = TCriadorLookup::Create(EditCliRCACod, {EditRCADes}, bbRCA, [this](QWidget *, int tipo, QString &sql) { sql = sqlVendedor(DM, tipo); });
    // click() emits pressed as well, so a list opened with the space bar also records the earlier
    // code.
    connect(bbRCA, &QToolButton::pressed, this, [this] { m_codigoAntesLista = EditCliRCACod->text(); });
    connect(bbRCA, &QToolButton::clicked, this, [this] {
        // An unchanged code means nothing new was chosen; without this test, leaving the list
        // would toggle the code already typed.
        if (EditCliRCACod->text() != m_codigoAntesLista && !EditRCADes->text().isEmpty()) Confirmar(nullptr);
    });
    definirGrade(&filhos().DsCliRCA, {QStringLiteral("clircarcaparcod"), QStringLiteral("CliRCAParDes|Descrição")});
}

void TPainelVendedoresAltCli::Confirmar(QObject *origem)
{
    if (!EditCliRCACod->isEnabled()) return;
    try {
        if (ApenasNumeros(EditCliRCACod->text()).isEmpty()) return;
        if (origem) {
            Lookup->CodigoAoEntrar.clear();   // a code confirmed again is looked up again
            if (!Lookup->Pesquisar(origem)) return;
        }
        // Nine digits at most always fit an int.
        filhos().AlternarVendedorAlternativo(ApenasNumeros(EditCliRCACod->text()).left(9).toInt());
        Limpar();
        EditCliRCACod->setFocus(Qt::OtherFocusReason);
    } catch (const Abortar &) {
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
