/*
 * Edits the percentages one sales-staff category has per charge type, working on an in-memory
 * list. tbBuscarClick picks the category; AbrirCategoria reads its lines into m_linhas and leaves
 * edit mode. In edit mode SairTipoCobranca deals with a code that already has a line and
 * IncluirLinha posts the entry fields into the list; tbGravarClick then writes the whole list and
 * reads it back. The grid is just a picture of m_linhas, with row i showing element i, so each
 * change to the list is followed by MostrarLinhas.
 */
#include "commercial/commissions/FormCRTC.h"

#include "commercial/commissions/ControlesComissao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormCRTC::TFormCRTC(QWidget *pai)
    : TFormLinhasComissao(pai, "FormCRTC", QStringLiteral("Manutenção de Comissões por Tipo de Cobrança"), "formcrtc",
                          QStringLiteral("COMISSÕES POR TIPO DE COBRANÇA"), "EditAux")
{
    EditAux = m_codigo;
    auto *l = new QHBoxLayout(GroupBox1);
    Edit1 = EditComissao(GroupBox1, "Edit1", 70);
    // Nine digits at most: 999999999 still fits a 32-bit int, so the toInt() calls on this field
    // can't overflow.
    Edit1->setMaxLength(9);
    bbCE = BotaoListaComissao(GroupBox1, "bbCE");
    EditCEDes = EditComissao(GroupBox1, "EditCEDes", 0, true);
    Edit2 = EditComissao(GroupBox1, "Edit2", 80);
    Edit3 = EditComissao(GroupBox1, "Edit3", 80);
    Edit4 = EditComissao(GroupBox1, "Edit4", 80);
    l->addWidget(new QLabel(QStringLiteral("Tipo Cob."), GroupBox1));
    l->addWidget(Edit1);
    l->addWidget(bbCE);
    l->addWidget(EditCEDes, 1);
    for (const auto &[rotulo, e] : {std::pair{"% Comissão", Edit2}, std::pair{"% Desconto", Edit3}, std::pair{"% Dedução", Edit4}}) {
        l->addWidget(new QLabel(QString::fromUtf8(rotulo), GroupBox1));
        l->addWidget(e);
        FiltrarPercentual(e);
    }
    m_layout->addWidget(GroupBox1);
    // a blank opens the list; changing the code clears the description
    m_lookupTC = VincularLookupCodigo(Edit1, bbCE, QStringLiteral("select tcdes from tc where tccod=:0"),
                                      QStringLiteral("select tccod,tcdes from tc where tcdes like :0 order by tcdes"), {EditCEDes});
    TCompCtrl::Create(Edit1)->SomenteNumeros();
    // SairTipoCobranca does nothing while EditCEDes is empty, and Qt calls the slots of a signal
    // in connection order, so these connects stay below the lookup binding that fills the
    // description.
    connect(Edit1, &QLineEdit::editingFinished, this, &TFormCRTC::SairTipoCobranca);
    connect(bbCE, &QToolButton::clicked, this, &TFormCRTC::SairTipoCobranca);

    DBGrid1 = GradeComissao(corpo(), "DBGrid1",
                            {QStringLiteral("Tipo Cob."), QStringLiteral("Descrição"), QStringLiteral("% Comissão"), QStringLiteral("% Desconto"),
                             QStringLiteral("% Dedução")});
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // Double click copies just the code; the percentages are loaded later by SairTipoCobranca,
        // once the user has chosen to change the line.
        if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
        Edit1->setText(QString::number(m_linhas.at(linha).tc));
        Edit1->setFocus();
    });
    m_layout->addWidget(DBGrid1, 1);
    DefinirEdicao(false);
}

void TFormCRTC::habilitarEntrada(bool edicao) { GroupBox1->setEnabled(edicao); }

void TFormCRTC::LimparEntrada()
{
    for (QLineEdit *e : {Edit1, EditCEDes, Edit2, Edit3, Edit4}) e->clear();
}

void TFormCRTC::MostrarLinhas()
{
    DBGrid1->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const LinhaCRTC &l = m_linhas.at(i);
        PreencherLinhaGrade(DBGrid1, i, {QString::number(l.tc), l.tcdes, ValorComissao(l.perccom), ValorComissao(l.percdesc), ValorComissao(l.percded)}, {0, 2, 3, 4});
    }
}

int TFormCRTC::Localizar(int tc) const
{
    // The charge type is the key of the list: this search is what lets IncluirLinha keep one line
    // per code.
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas.at(i).tc == tc) return i;
    return -1;
}

void TFormCRTC::tbBuscarClick()
{
    const QString antes = EditAux->text();
    const bool escolheu = PesquisarCodigoSemFonte({EditAux}, {EditRCADes}, QStringLiteral("select crcod,crdes from cr where crdes like :0 order by crdes"), false);
    // A cancelled search that leaves the code as it was does not reload, so lines being edited
    // survive it. Blank or non-numeric text gives 0 from toInt() and opens nothing.
    if ((escolheu || EditAux->text() != antes) && EditAux->text().trimmed().toInt() > 0) AbrirCategoria(EditAux->text().trimmed().toInt());
    tbAlterar->setEnabled(true);
}

void TFormCRTC::AbrirCategoria(int categoria)
{
    mostrarCategoria(categoria);
    m_linhas = LerComissoesTipoCobranca(categoria, EmpresaAtual);
    MostrarLinhas();
    DefinirEdicao(false);
}

void TFormCRTC::SairTipoCobranca()
{
    if (!m_edicao || EditCEDes->text().isEmpty()) return;
    const int linha = Localizar(Edit1->text().trimmed().toInt());
    if (linha < 0) return;
    DBGrid1->selectRow(linha);
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        const LinhaCRTC &l = m_linhas.at(linha);
        Edit2->setText(FormatarNumero(QStringLiteral("0.##"), l.perccom));
        Edit3->setText(FormatarNumero(QStringLiteral("0.##"), l.percdesc));
        Edit4->setText(FormatarNumero(QStringLiteral("0.##"), l.percded));
        Edit2->setFocus();
        // Leaves before the cleanup below: the entry line must keep the values, and the list
        // changes when IncluirLinha posts them.
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        // Removed from memory only; the database follows at the next tbGravarClick.
        m_linhas.removeAt(linha);
        MostrarLinhas();
    }
    LimparEntrada();
    Edit1->setFocus();
}

void TFormCRTC::IncluirLinha()
{
    if (!m_edicao) return;
    const int tc = Edit1->text().trimmed().toInt();
    // Blank is tested apart because toInt() turns it into 0, which would otherwise be looked up as
    // a code.
    if (Edit1->text().trimmed().isEmpty() || !ExisteRegistro(QStringLiteral("select tccod from tc where tccod = :0"), tc)) {
        MostrarMensagem(QStringLiteral("Informe o Tipo de Cobrança."), tmAdvertencia);
        Edit1->setFocus();
        return;
    }
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("0"));
    LinhaCRTC l;
    l.tc = tc;
    l.perccom = TextoParaValor(Edit2->text());
    l.percdesc = TextoParaValor(Edit3->text());
    l.percded = TextoParaValor(Edit4->text());
    // Read from the table by code, not from EditCEDes, so the grid's description belongs to the
    // code being posted.
    l.tcdes = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), tc));
    // With lines for types 1, 3 and 7, posting 3 overwrites index 1, while posting 9 gets -1 and
    // is appended at index 3.
    int linha = Localizar(tc);
    if (linha >= 0)
        m_linhas[linha] = l;
    else {
        m_linhas << l;
        linha = int(m_linhas.size()) - 1;
    }
    MostrarLinhas();
    DBGrid1->selectRow(linha);
    LimparEntrada();
    Edit1->setFocus();
}

bool TFormCRTC::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar) || !m_edicao) return false;
    // An empty list is refused, so deleting the last line can't be written as an empty category.
    if (m_linhas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe ao menos uma Tipo de Cobrança para o R.C.A.: ") + EditRCADes->text(), tmAdvertencia);
        return false;
    }
    try {
        // On an exception the list and edit mode stay as they are, so the user can correct and
        // write again.
        GravarComissoesTipoCobranca(m_categoria, EmpresaAtual, m_linhas);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    AbrirCategoria(m_categoria);
    return true;
}
