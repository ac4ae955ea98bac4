#pragma once
// The "Exportar" step of the listings: the dialog that chooses between an Excel workbook and
// a text file, and the export it then runs.
#include "framework/output/ArquivoTextoExportacao.h"

#include <QDialog>
#include <QString>

class QRadioButton;
class TFonteExportacao;

// How an export writes its file: the text file's bytes, and whether "Exportação Concluída!"
// follows (a window with a completion message of its own turns it off).
struct TOpcoesExportacao {
    TCodificacaoArquivoTexto codificacao = TCodificacaoArquivoTexto::Utf8ComBom;
    bool avisarConclusao = true;
};

class TFormExportaArq : public QDialog {
    Q_OBJECT
public:
    TFormExportaArq(TFonteExportacao &fonte, const QString &nomeBase, QWidget *pai = nullptr);
    TFormExportaArq(TFonteExportacao &fonte, const QString &nomeBase, const TOpcoesExportacao &opcoes, QWidget *pai = nullptr);

    bool planilhaEscolhida() const;
    // The file the choice writes: the base name with ".xlsx" or ".txt".
    QString arquivoEscolhido() const;
    // Writes the chosen file and shows "Exportação Concluída!".
    void exportar();

private:
    TFonteExportacao &m_fonte;
    QString m_nomeBase;
    TOpcoesExportacao m_opcoes;
    QRadioButton *m_planilha;
    QRadioButton *m_texto;
};

// "Não há o que ser Exportado!" for an empty listing; otherwise the dialog, and on "Ok" the
// export to the base name plus ".xlsx" or ".txt".
void ExportarDados(TFonteExportacao &fonte, const QString &nomeBase);
// The same with the options; answers the file written, empty when none was (an empty
// listing, the dialog left).
QString ExportarDados(TFonteExportacao &fonte, const QString &nomeBase, const TOpcoesExportacao &opcoes);

// The base name of an export: the desktop folder, the title (its path separators replaced)
// and the server's date and time "dd-MM-yyyy hhmmss".
QString NomeBaseExportacao(const QString &titulo);
