/*
 * Steps a query through an export: abrir stands on the first row, and proximo must answer true
 * before values are read.
 */
#include "framework/output/FonteConsulta.h"

void TFonteConsulta::abrir()
{
    m_consulta.abrir();
    m_consulta.primeiro();
    m_inicio = true;
    m_fim = false;
}

bool TFonteConsulta::proximo()
{
    if (m_fim) return false;
    // The first call does not move, or row 0 would be skipped.
    if (m_inicio) m_inicio = false;
    else m_consulta.proximo();
    if (!m_consulta.eof()) return true;
    m_fim = true;
    if (!m_consulta.vazia()) m_consulta.irPara(m_consulta.quantidadeLinhas() - 1);   // left on its last row
    return false;
}

bool TFonteConsulta::vazia()
{
    m_consulta.abrir();
    return m_consulta.vazia();
}
