#pragma once
// "Gerar Arquivos ROI": the ROI file of the logged company for a range of days, with the
// purpose, the models, the invoice number formula and series, and the folder. The inputs are
// kept per user (read when the window opens, written when it closes).
#include "books/roi/GeracaoROI.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

#include <QFuture>
#include <atomic>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class TFormROI;
inline TFormROI *FormROI = nullptr;

class TFormROI : public TFormBase {
    Q_OBJECT
public:
    explicit TFormROI(QWidget *pai = nullptr);
    ~TFormROI() override;

    QToolButton *tbGerar, *tbEnviar, *tbSair;
    QDateEdit *Dtinicio, *Dtfim;
    QComboBox *ComboFinalidade, *ComboCond;
    QLineEdit *EditCodModeloNF, *EditCodModeloNFDev, *EditNum, *EditSerie, *EditLocal;
    QCheckBox *Check75, *CheckItemTARE;
    QToolButton *bbLocal;
    // "Enviar": the FTP server, its user and password (typed each time, never kept), the ".txt"
    // files of the folder, the two status labels and the cancel of a running send
    QLineEdit *EditIP, *EditUsuario, *EditSenha;
    QListWidget *FileListBox1;
    QLabel *Label10, *Label11;
    QPushButton *btCancelar;

    // Sends every selected file, one connection each, in list order; stops at the first error
    // and shows it. The folder, server, user, password and files are read once; during the
    // send only "Cancelar" answers and the window cannot be closed. Label11 follows the
    // client's steps, then "Transmissão concluída." per file; Label10 ends on "Concluído.".

    void tbEnviarClick();
    // The ".txt" files of the folder.
    void AtualizarListaArquivos();

    // "&Gerar": the checks, then the file; reports its own outcome.
    void tbGerarClick();
    // The window's choices as the generation takes them.
    TParametrosROI Parametros() const;

    // refused (caNone) while a send runs
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    // asked by "Cancelar" on this thread, read by the sending worker
    std::atomic<bool> m_cancelar{false};
    bool m_enviando = false;
    QFuture<QString> m_envio;
    void LerRegistro();
    void GravarRegistro();
    TInstanciaJanela<TFormROI> m_instancia{FormROI, this};
};
