/*
 * Holds the edits in two lists until Gravar: QComissao has the lines as they should end up,
 * Excluidas the codes of stored lines taken out. A codigo of 0 marks a line not stored yet.
 */
#include "commercial/commissions/DMComissao.h"

void TDMComissao::Abrir(int categoria)
{
    Categoria = categoria;
    QComissao = categoria > 0 ? LerComissoes(categoria) : QList<LinhaComissao>();
    Excluidas.clear();
    Pendente = false;
}

void TDMComissao::Fechar()
{
    QComissao.clear();
    Excluidas.clear();
    Pendente = false;
}

int TDMComissao::Localizar(int ce, int empresa) const
{
    for (int i = 0; i < QComissao.size(); ++i)
        if (QComissao.at(i).ce == ce && QComissao.at(i).empresa == empresa) return i;
    return -1;
}

int TDMComissao::LocalizarCategoria(int ce) const
{
    for (int i = 0; i < QComissao.size(); ++i)
        if (QComissao.at(i).ce == ce) return i;
    return -1;
}

int TDMComissao::Postar(LinhaComissao linha)
{
    DescreverLinhaComissao(linha);
    Pendente = true;
    const int i = Localizar(linha.ce, linha.empresa);
    if (i >= 0) {
        // The stored code is carried over, so the edited line still stands for the same record.
        linha.codigo = QComissao.at(i).codigo;
        QComissao[i] = linha;
        return i;
    }
    linha.codigo = 0;
    QComissao << linha;
    return int(QComissao.size()) - 1;
}

void TDMComissao::Excluir(int linha)
{
    if (linha < 0 || linha >= QComissao.size()) return;
    // A line added and deleted before saving has code 0 and needs no deletion in the database.
    if (QComissao.at(linha).codigo > 0) Excluidas << QComissao.at(linha).codigo;
    QComissao.removeAt(linha);
    Pendente = true;
}

void TDMComissao::Gravar(int usuario)
{
    // If this throws, Abrir is not reached and the cache stays as typed.
    if (Pendente) GravarComissoes(Categoria, QComissao, Excluidas, usuario);
    Abrir(Categoria);
}
