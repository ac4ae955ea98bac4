/*
 * Gathers search filters in a dialog and passes them to a function supplied by the caller, without
 * running the document search itself. Filtros copies the controls into a plain structure,
 * Selecionar has it checked by RecusaBuscaDocumentos and only then calls the function. The flag
 * m_pagar, fixed at construction, decides which partners can be looked up and whether a charge
 * type can be chosen.
 */
#include "finance/cash/FormBuscaDoc.h"

#include "finance/cash/ControlesFiltro.h"
#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Only the exact text "CLIENTE" selects the cheque side; any other value, "FORNECEDOR" among them,
// makes m_pagar true.
TFormBuscaDoc::TFormBuscaDoc(const QString &tipoParceiro, Busca buscar, QWidget *pai)
    : QDialog(pai), m_pagar(tipoParceiro != QLatin1String("CLIENTE")), m_buscar(std::move(buscar))
{
    setObjectName(QStringLiteral("FormBuscaDoc"));
    setWindowTitle(QStringLiteral("Busca de Documentos"));
    // Today comes from the database server, so a workstation with a wrong clock still starts with
    // the server's date in both fields.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    CBDataAb = new QComboBox(this);
    CBDataAb->addItems({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")});
    // Starts on the due date. The index itself travels in tipoData, so the order of the two texts
    // is part of what the search receives.
    CBDataAb->setCurrentIndex(1);
    DTP1Ab = DataFiltro(QStringLiteral("DTP1Ab"), this, hoje);
    DTP2Ab = DataFiltro(QStringLiteral("DTP2Ab"), this, hoje);
    CBQData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    EditParCodAb = EditFiltro(QStringLiteral("EditParCodAb"), this, false, 70);
    EditParDesAb = EditFiltro(QStringLiteral("EditParDesAb"), this, true);
    EditParDesAbFan = EditFiltro(QStringLiteral("EditParDesAbFan"), this, true);
    EditDocAb = EditFiltro(QStringLiteral("EditDocAb"), this);
    EditNFAb = EditFiltro(QStringLiteral("EditNFAb"), this);
    EditNNAb = EditFiltro(QStringLiteral("EditNNAb"), this);
    EditValorAb = EditFiltro(QStringLiteral("EditValorAb"), this);
    EditTCCod = EditFiltro(QStringLiteral("EditTCCod"), this, false, 70);
    EditTcDes = EditFiltro(QStringLiteral("EditTcDes"), this, true);
    ComboBoxSit = new QComboBox(this);
    // The chosen index goes out as situacao, so its meaning depends on the order in which
    // TextosSituacaoBusca returns the texts.
    ComboBoxSit->addItems(TextosSituacaoBusca());
    tbSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    tbSair = new QPushButton(QStringLiteral("&Sair"), this);

    auto *layout = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), this); };
    g->addWidget(rotulo("Data"), 0, 0);
    g->addLayout(LinhaControles({CBDataAb, DTP1Ab, DTP2Ab, CBQData}), 0, 1);
    g->addWidget(rotulo("Parceiro"), 1, 0);
    g->addLayout(LinhaControles({EditParCodAb, EditParDesAb, EditParDesAbFan}), 1, 1);
    g->addWidget(rotulo("Cobrança"), 2, 0);
    g->addLayout(LinhaControles({EditTCCod, EditTcDes, rotulo("Situação"), ComboBoxSit}), 2, 1);
    g->addLayout(LinhaControles({rotulo("Doc/Cheque"), EditDocAb, rotulo("N.Fiscal"), EditNFAb, rotulo("N.Número"), EditNNAb, rotulo("Valor"),
                                 EditValorAb}),
                 3, 0, 1, 2);
    layout->addLayout(g);
    layout->addLayout(LinhaControles({tbSelecionar, tbSair}));

    // The fragment goes right after "join" in both queries, and it ends inside the "on" condition,
    // which is why the texts that follow go on with "and" instead of "where". The inner join
    // limits the lookup to partners with a row in forn for payables, or in cli for cheques.
    const QString tabela = m_pagar ? QStringLiteral("forn on forparcod = parcod") : QStringLiteral("cli on cliparcod = parcod");
    VincularLookupCodigo(EditParCodAb, nullptr, QStringLiteral("select pardes,parfan from par join ") + tabela + QStringLiteral(" and parcod=:0"),
                         QStringLiteral("select parcod,pardes as Razão,parfan as Fantasia,parcnpjcpf as CNPJCPF from par join ") + tabela +
                             QStringLiteral(" and pardes like :0 order by pardes"),
                         {EditParDesAb, EditParDesAbFan});
    if (m_pagar) {
        VincularLookupCodigo(EditTCCod, nullptr, QStringLiteral("select tcdes from tc where tccod=:0"),
                             QStringLiteral("select tccod,tcdes from tc where tcdes like :0 order by tcdes"), {EditTcDes});
    } else {
        // the cheques of every charge type of kind "CH"
        EditTCCod->setReadOnly(true);
        EditTcDes->setText(QStringLiteral("CHEQUES"));
    }
    // Errors thrown by the caller's search function pass through ExecutarTratandoExcecao instead
    // of escaping into Qt's event loop.
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFiltrosBuscaDocumentos TFormBuscaDoc::Filtros() const
{
    TFiltrosBuscaDocumentos f;
    f.pagar = m_pagar;
    f.qualquerData = CBQData->isChecked();
    f.tipoData = CBDataAb->currentIndex();
    f.de = DTP1Ab->date();
    f.ate = DTP2Ab->date();
    // An empty or non-numeric code becomes 0, so "123" gives 123 and "abc" gives 0.
    f.parceiro = EditParCodAb->text().trimmed().toInt();
    // On the cheque side the charge type goes out as 0 whatever the field holds, because there the
    // search is not tied to a single type.
    f.cobranca = m_pagar ? EditTCCod->text().trimmed().toInt() : 0;
    f.situacao = ComboBoxSit->currentIndex();
    f.documento = EditDocAb->text();
    f.notaFiscal = EditNFAb->text();
    f.nossoNumero = EditNNAb->text();
    f.valor = EditValorAb->text();
    return f;
}

bool TFormBuscaDoc::Selecionar()
{
    const TFiltrosBuscaDocumentos f = Filtros();
    const QString recusa = RecusaBuscaDocumentos(f);
    // The check comes before the search, so a refused set of filters never reaches the caller and
    // its list is left alone.
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmInformacao);
        return false;
    }
    // The function given to the constructor must not be empty, as calling an empty std::function
    // throws. The dialog is not closed here, and a true result means only that the call returned,
    // not that documents were found.
    m_buscar(f);
    return true;
}
