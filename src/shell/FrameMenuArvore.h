#pragma once
// The routine tree column of the main window (`PanelMenu`): the search box and its picture,
// the shortcut box, the menu tree of the logged user, the search-result panel, the
// information panel and the recent-routines panel. The main window embeds one frame and
// calls Atualizar() when it is shown; everything else happens inside the frame.
//
// Choosing a routine (a double click, Enter or Space on a tree item, a shortcut typed into
// the shortcut box, or a click on a recent-routines row) positions DMConf.QMenu on the
// entry, dispatches its menu key (AbrirRotinaPorChave), records the access and redraws the
// recent routines.
#include "framework/forms/ListaPaineis.h"

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSet;
struct RotinaRecente;

class TFrameMenuArvore : public QWidget {
    Q_OBJECT
public:
    explicit TFrameMenuArvore(QWidget *pai = nullptr);
    ~TFrameMenuArvore() override;

    // Rebuilds the tree for the logged user with the search box's text and redraws the
    // recent routines.
    void Atualizar();

    // Rebuilds DMConf.QMenu and the tree; with a search text the tree is expanded and the
    // search-result panel shows the text.
    void MontarMenuArvore(const QString &login, const QString &busca);
    void MostrarInfoPesquisa(const QString &busca, bool nadaEncontrado);
    // Runs the tree entry with that description and shortcut: True when its key was handled.
    // An entry whose key names no routine shows "Tela não encontrada: " and the key.
    bool ExecutarRotinaMenu(const QString &descricao, const QString &atalho);
    // The shortcut box's Enter: the unfiltered tree, then the item of that shortcut.
    bool ExecutarAtalho(const QString &atalho);
    void MostrarUltimasRotinas();
    // Destroys the recent-routine rows and empties their list.
    void LiberarListaPaineis();
    // "Limpar histórico de acesso": asks, then empties the user's history.
    void EsvaziarHistorico();

    QLineEdit *EditBusca = nullptr;
    QToolButton *Image9 = nullptr;
    QLineEdit *EditAtalho = nullptr;
    QTreeWidget *TreeMenu = nullptr;
    QFrame *PanelInfoPesquisa = nullptr;
    QLabel *Label_texto_da_pesquisa = nullptr;
    QLabel *Label_texto_erro_pesquisa = nullptr;
    QFrame *PanelInfoRotinas = nullptr;
    QFrame *Panel_hist = nullptr;
    QLabel *Image15 = nullptr;
    QLabel *LabelLimparHistorico = nullptr;
    QLineEdit *EditLimRotinas = nullptr;
    QLabel *Label21 = nullptr;
    QScrollArea *Panel_hist_acesso = nullptr;
    TipoPainel *PaineisHistorico = nullptr;   // the recent-routine rows

signals:
    // A routine was handled (after its access was recorded).
    void rotinaExecutada(const QString &chave);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void executarItem(QTreeWidgetItem *item);
    void executarRecente(const QString &descricao, const QString &atalho);
    bool executarProtegido(const QString &descricao, const QString &atalho);
    QWidget *criarLinhaRecente(const RotinaRecente &r);
    QWidget *m_conteudoHistorico = nullptr;
    QLabel *m_fecharInfoRotinas = nullptr;
    // A recent-routine row clicked: the routine runs once the click's event is left.
    void abrirRecente(QLabel *rotulo);
    bool m_duploCliqueRecente = false;   // the second press of a double click on a row came
    bool m_abertaNoClique = false;       // the click being made opened its row
};

// The frame of the main window, nullptr while none exists (the user-maintenance window
// rebuilds it when it closes).
inline TFrameMenuArvore *FrameMenuArvore = nullptr;

// Rebuilds DMConf.QMenu for the login and draws its groups and items into the tree: one
// upper-case group node without accents per group, one "shortcut-description" item per
// routine. The menu dataset is left on its first row.
void MontarMenuArvore(const QString &login, QTreeWidget *arvore, const QString &busca);
// The menu dataset of the rights routines: DMConf.QMenu.
TDataSet &MenuDMConf();
