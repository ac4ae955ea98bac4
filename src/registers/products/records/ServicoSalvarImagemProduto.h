#pragma once
// The copy of a product's picture into the installation's image folder: the folder is
// <base>/zorvane/imagem, the file is named by the product file code (digits only) with the
// source's extension. The source is decoded first (a file that is no JPEG is refused), the
// copy is written aside and renamed into place, so a failure leaves the old picture as it was.
#include <QString>

class TServicoSalvarImagemProduto {
public:
    // Validates and creates the image folder when missing (one level); raises with the
    // system's messages.
    TServicoSalvarImagemProduto(const QString &pastaBase, const QString &codigoArquivo, const QString &origem);

    // Copies the source into place (nothing when the source already is the target). Raises
    // and keeps the old picture on any failure.
    void Salvar() const;

    QString PastaImagens() const { return m_pastaImagens; }
    QString NomeArquivoOrigem() const;
    QString NomeArquivoDestino() const;
    QString ExtensaoArquivo() const;
    QString CaminhoDestino() const;

    // The product file code: the product code and the packaging code left-padded to 5 digits.
    static QString CodigoArquivo(int procod, int uvecod);

private:
    QString m_pastaBase, m_codigo, m_origem, m_pastaImagens;
};
